/* One fake input device on a KDE compositor (org_kde_kwin_fake_input), for the
 * end-to-end tests. It stays connected while the test runs: kwin makes one
 * device of each connection, and the pointer leaves the seat when it goes.
 *
 * Commands on standard input, one a line, each answered "ok" (or "error ...")
 * on standard output once the compositor has handled it:
 *   rel DX DY          pointer motion by DX, DY
 *   abs X Y            pointer to X, Y in the global space
 *   button CODE 0|1    evdev button code released / pressed
 *   key CODE 0|1       evdev key code released / pressed
 *   sync               nothing, a round trip
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* fake;
static uint32_t fake_version;

static void global_added(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
        fake_version = version < 4 ? version : 4;
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, fake_version);
    }
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "fake_input: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake) {
        fprintf(stderr, "fake_input: the compositor offers no org_kde_kwin_fake_input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "velmora e2e", "drives the game in a test");
    wl_display_roundtrip(display);
    printf("ready %u\n", fake_version);
    fflush(stdout);

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        double a = 0, b = 0;
        unsigned code = 0, state = 0;
        const char* error = NULL;
        if (sscanf(line, "rel %lf %lf", &a, &b) == 2) {
            org_kde_kwin_fake_input_pointer_motion(fake, wl_fixed_from_double(a), wl_fixed_from_double(b));
        } else if (sscanf(line, "abs %lf %lf", &a, &b) == 2) {
            if (fake_version < 3)
                error = "absolute motion needs version 3";
            else
                org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(a), wl_fixed_from_double(b));
        } else if (sscanf(line, "button %u %u", &code, &state) == 2) {
            org_kde_kwin_fake_input_button(fake, code, state);
        } else if (sscanf(line, "key %u %u", &code, &state) == 2) {
            if (fake_version < 4)
                error = "keys need version 4";
            else
                org_kde_kwin_fake_input_keyboard_key(fake, code, state);
        } else if (strncmp(line, "sync", 4) != 0) {
            error = "unknown command";
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "fake_input: the compositor went away\n");
            return 1;
        }
        if (error)
            printf("error %s\n", error);
        else
            printf("ok\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
