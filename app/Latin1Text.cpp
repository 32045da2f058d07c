#include "app/Latin1Text.h"

#include <iconv.h>
#include <locale.h>

#include <QList>
#include <cerrno>
#include <optional>

namespace vo::app {
namespace {

// The C library's transliteration follows the character type of the locale
// in use: a C or POSIX locale has none. It is asked under a UTF-8 locale of
// its own, so that the game writes the same letters whatever the player's.
class Transliteration {
public:
    Transliteration()
        : utf8_(::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))),
          convert_(::iconv_open("ISO-8859-1//TRANSLIT", "UTF-8")) {}
    ~Transliteration() {
        if (convert_ != reinterpret_cast<iconv_t>(-1)) ::iconv_close(convert_);
        if (utf8_ != static_cast<locale_t>(nullptr)) ::freelocale(utf8_);
    }
    Transliteration(const Transliteration&) = delete;
    Transliteration& operator=(const Transliteration&) = delete;

    // The Latin-1 letters for one character outside Latin-1; "?" when there
    // are none.
    QString of(char32_t c) {
        if (convert_ == reinterpret_cast<iconv_t>(-1)) return QStringLiteral("?");
        QByteArray in = QString::fromUcs4(&c, 1).toUtf8();
        char out[16];
        char* inAt = in.data();
        std::size_t inLeft = static_cast<std::size_t>(in.size());
        char* outAt = out;
        std::size_t outLeft = sizeof out;
        const locale_t before = utf8_ != static_cast<locale_t>(nullptr) ? ::uselocale(utf8_) : nullptr;
        ::iconv(convert_, nullptr, nullptr, nullptr, nullptr);
        const std::size_t done = ::iconv(convert_, &inAt, &inLeft, &outAt, &outLeft);
        if (before != nullptr) ::uselocale(before);
        if (done == static_cast<std::size_t>(-1) || outAt == out) return QStringLiteral("?");
        return QString::fromLatin1(out, outAt - out);
    }

private:
    locale_t utf8_;
    iconv_t convert_;
};

}  // namespace

QString asLatin1(const QString& text) {
    // Letters typed as a base and its marks ("e" and a combining acute) are
    // one letter of Latin-1 once composed.
    const QList<uint> chars = text.normalized(QString::NormalizationForm_C).toUcs4();
    QString out;
    out.reserve(chars.size());
    std::optional<Transliteration> transliteration;
    for (const uint c : chars) {
        if (c <= 0xFF) {
            out.append(QChar(static_cast<char16_t>(c)));
            continue;
        }
        if (!transliteration) transliteration.emplace();
        out.append(transliteration->of(static_cast<char32_t>(c)));
    }
    return out;
}

std::string toLatin1Text(const QString& text) { return asLatin1(text).toLatin1().toStdString(); }

QString fromLatin1Text(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vo::app
