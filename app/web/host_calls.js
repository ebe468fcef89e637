// The page's side of app/web/host.h: each call goes to `Module.host`, which the page hands to
// the game as it starts it (page/host.js).
mergeInto(LibraryManager.library, {
  $hostText__deps: ['malloc'],
  $hostText: function (text) {
    if (text === null || text === undefined) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
  },
  // The save's bytes, whole (a NUL in them too), with their count at `length`.
  tt_host_storage_get__deps: ['malloc'],
  tt_host_storage_get: function (key, length) {
    const bytes = Module.host.storageGet(UTF8ToString(key));
    if (bytes === null) return 0;
    const at = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, at);
    HEAPU8[at + bytes.length] = 0;
    HEAP32[length >> 2] = bytes.length;
    return at;
  },
  tt_host_storage_has: function (key) {
    return Module.host.storageHas(UTF8ToString(key)) ? 1 : 0;
  },
  tt_host_storage_set: function (key, data, length) {
    return Module.host.storageSet(UTF8ToString(key), HEAPU8.slice(data, data + length)) ? 1 : 0;
  },
  tt_host_resource__deps: ['$hostText'],
  tt_host_resource: function (path) {
    return hostText(Module.host.resource(UTF8ToString(path)));
  },
  tt_host_play: function (voice, clip, loop) {
    Module.host.play(voice, UTF8ToString(clip), loop !== 0);
  },
  tt_host_stop: function (voice, fade) {
    Module.host.stop(voice, fade);
  },
  tt_host_pause_sound: function (paused) {
    Module.host.pauseSound(paused !== 0);
  },
  tt_host_open_url: function (url) {
    Module.host.openUrl(UTF8ToString(url));
  },
  tt_host_vibrate: function () {
    Module.host.vibrate();
  },
  tt_host_keep_awake: function (on) {
    Module.host.keepAwake(on !== 0);
  },
  tt_host_less_motion: function () {
    return Module.host.lessMotion() ? 1 : 0;
  },
  tt_host_log: function (level, line, length) {
    Module.host.log(level, UTF8ToString(line, length));
  },
  tt_host_keep_run: function (name, data, length) {
    Module.host.keepRun(UTF8ToString(name), HEAPU8.slice(data, data + length));
  },
  tt_host_drop_run: function (name) {
    Module.host.dropRun(UTF8ToString(name));
  },
});
