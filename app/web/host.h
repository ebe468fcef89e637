// What the page's JavaScript does for the game (host_calls.js hands each call to the page):
// storage, resources, sound, links, the screen and the log. Texts that come back were allocated
// with malloc and are the caller's to free; a null pointer means there is nothing.
#pragma once

extern "C" {
// The stored bytes, `length` of them (a NUL among them too), or null when nothing is stored.
char* tt_host_storage_get(const char* key, int* length);
int tt_host_storage_has(const char* key);
// 1 when the whole value was stored, 0 when the browser refused it.
int tt_host_storage_set(const char* key, const char* data, int length);
char* tt_host_resource(const char* path);
void tt_host_play(double voice, const char* clip, int loop);
void tt_host_stop(double voice, double fade);
void tt_host_pause_sound(int paused);
void tt_host_open_url(const char* url);
void tt_host_vibrate();
void tt_host_keep_awake(int on);
// 1 when the player asked the system for less motion on screen.
int tt_host_less_motion();
void tt_host_log(int level, const char* line, int length);
// A run to keep under `name` (its uncompressed bytes), or to drop.
void tt_host_keep_run(const char* name, const unsigned char* data, int length);
void tt_host_drop_run(const char* name);
}
