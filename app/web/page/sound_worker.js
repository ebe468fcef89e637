// Makes the game's sound clips with its own sound bank, off the page's main thread, and hands
// each to the page as it is ready, the short effects first, with the kind of sound it is.
importScripts('tombthumper.js');

createTombthumper({ host: {} }).then((game) => {
  const names = game.UTF8ToString(game._tt_clip_names()).split('\n').filter(Boolean);
  for (const name of names) {
    const category = game.UTF8ToString(game.ccall('tt_clip_category', 'number', ['string'], [name]));
    const at = game.ccall('tt_clip', 'number', ['string'], [name]);
    const samples = new Int16Array(game.HEAP16.buffer, at, game._tt_clip_length()).slice();
    postMessage({ name, rate: game._tt_clip_rate(), samples, category }, [samples.buffer]);
  }
});
