// The player's input: pointer events as the game's fingers (several at once, each with the
// smallest id not in use, as a phone numbers them), Escape and the browser's back gesture as
// the back key, and full screen on request (F11, or the button in the letterbox's margin).

const DOWN = 0;
const MOVE = 1;
const UP = 2;
const BUTTON_ROOM = 56; // CSS pixels beside the field that the full-screen button needs

export class Fingers {
  constructor(canvas, game, screen, onInput) {
    this.canvas = canvas;
    this.game = game;
    this.screen = screen;
    this.onInput = onInput;
    this.fingers = new Map(); // pointerId -> finger
    this.listen();
    this.keepBackInPage();
    this.fullscreenButton = document.getElementById('fullscreen');
    this.fullscreenButton.addEventListener('click', () => this.toggleFullscreen());
    // The canvas takes the screen's shape once the game says how high it draws: the button
    // follows each new place of the field, so it never lies over the HUD of a full-bleed phone.
    screen.onPlaced = () => this.placeButton();
    this.placeButton();
  }

  listen() {
    const c = this.canvas;
    c.addEventListener('pointerdown', (e) => this.down(e));
    c.addEventListener('pointermove', (e) => this.move(e));
    c.addEventListener('pointerup', (e) => this.up(e));
    c.addEventListener('pointercancel', (e) => this.up(e));
    c.addEventListener('lostpointercapture', (e) => this.up(e));
    c.addEventListener('contextmenu', (e) => e.preventDefault());
    // Older mobile browsers scroll and zoom on touch moves whatever the style says.
    for (const type of ['touchstart', 'touchmove', 'gesturestart', 'dblclick'])
      c.addEventListener(type, (e) => e.preventDefault(), { passive: false });
    window.addEventListener('keydown', (e) => this.key(e));
  }

  send(phase, finger, e) {
    const at = this.screen.toField(e.clientX, e.clientY);
    this.game._tt_finger(phase, finger, at.x, at.y);
  }

  down(e) {
    e.preventDefault();
    this.onInput();
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    if (this.fingers.has(e.pointerId)) return;
    let finger = 0;
    const taken = new Set(this.fingers.values());
    while (taken.has(finger)) ++finger;
    this.fingers.set(e.pointerId, finger);
    this.canvas.setPointerCapture?.(e.pointerId);
    this.send(DOWN, finger, e);
  }

  move(e) {
    const finger = this.fingers.get(e.pointerId);
    if (finger === undefined) return;
    e.preventDefault();
    this.send(MOVE, finger, e);
  }

  up(e) {
    const finger = this.fingers.get(e.pointerId);
    if (finger === undefined) return;
    e.preventDefault();
    this.fingers.delete(e.pointerId);
    this.send(UP, finger, e);
  }

  key(e) {
    this.onInput();
    if (e.key === 'Escape') {
      e.preventDefault();
      this.game._tt_back();
    } else if (e.key === 'F11') {
      e.preventDefault();
      this.toggleFullscreen();
    }
  }

  // The browser's back (a gesture, a button) steps back in the game instead of leaving it.
  keepBackInPage() {
    history.pushState({ tombthumper: true }, '');
    window.addEventListener('popstate', () => {
      history.pushState({ tombthumper: true }, '');
      this.game._tt_back();
    });
  }

  toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen?.().catch(() => {});
  }

  // The button shows only where the letterbox leaves room for it beside or above the field.
  placeButton() {
    const f = this.screen.field;
    const room = Math.max(this.canvas.width - f.width, this.canvas.height - f.height) / 2 / f.ratio;
    this.fullscreenButton.hidden = !document.fullscreenEnabled || room < BUTTON_ROOM;
  }
}
