// One tab owns the save, as one copy of the game does on the desktop: the tab that holds the
// Web Lock "tombthumper-save", which the browser lets go when the tab closes or reloads. Any
// other tab plays without saving (the game says so) and waits in line for the lock; once it has
// it, it starts again from the save as the other tab left it, at the first moment that cuts no
// round short (in the menu, or while hidden). A browser without Web Locks (a page not served
// from a secure origin) cannot tell tabs apart, and every tab saves, as before.
import { log } from './host.js';

const LOCK = 'tombthumper-save';
// A reloaded page asks before its old self has let go: the lock comes a moment later.
const GRACE_MS = 400;

export class SaveOwner {
  constructor() {
    this.owned = !navigator.locks;
    this.granted = navigator.locks
      ? new Promise((granted) => navigator.locks.request(LOCK, () => {
        this.owned = true;
        granted();
        return new Promise(() => {}); // held for the page's whole life
      }))
      : Promise.resolve();
    if (!navigator.locks) log(1, 'save: this browser cannot keep two tabs off one save');
  }

  // Whether this tab owns the save as the game starts.
  async atStart() {
    await Promise.race([this.granted, new Promise((later) => setTimeout(later, GRACE_MS))]);
    this.ownedAtStart = this.owned;
    return this.owned;
  }

  // Whether this tab has been given the save since it started without it.
  came() {
    return this.owned && !this.ownedAtStart;
  }
}
