#include "assets/StoredPictures.h"
