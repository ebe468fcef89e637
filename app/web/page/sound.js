// Sound through Web Audio: the game's voices play the clips of its sound bank, which a worker
// makes with the game's own code (sound_worker.js) once the first frame is on screen. A page may
// make sound only after a touch or a key, so the sound starts then; while the page is hidden or
// the game pauses its sound, it is suspended. A clip asked for before it is ready is skipped,
// except a looping one (the music), which starts as soon as it is ready.

export class Sound {
  constructor() {
    this.context = null;
    this.samples = new Map(); // name -> {rate, samples} from the worker
    this.buffers = new Map(); // name -> AudioBuffer
    this.voices = new Map(); // voice -> AudioBufferSourceNode
    this.waitingLoop = null; // {voice, name}
    this.paused = false;
    this.hidden = false;
  }

  // Starts making the clips, off the page's main thread.
  startMaking() {
    if (this.worker || typeof Worker === 'undefined') return;
    this.worker = new Worker('sound_worker.js');
    this.worker.onmessage = ({ data }) => {
      this.samples.set(data.name, data);
      this.bufferOf(data.name);
      this.startWaitingLoop();
    };
  }

  // Called on every touch and key: the first one lets the page make sound.
  unlock() {
    if (this.context) {
      if (this.context.state === 'suspended' && !this.silent()) this.context.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    this.context = new Context();
    for (const name of this.samples.keys()) this.bufferOf(name);
    this.apply();
    this.startWaitingLoop();
  }

  bufferOf(name) {
    if (this.buffers.has(name)) return this.buffers.get(name);
    const clip = this.samples.get(name);
    if (!this.context || !clip || clip.samples.length === 0) return null;
    const buffer = this.context.createBuffer(1, clip.samples.length, clip.rate);
    const out = buffer.getChannelData(0);
    for (let i = 0; i < out.length; ++i) out[i] = clip.samples[i] / 32768;
    this.buffers.set(name, buffer);
    return buffer;
  }

  play(voice, name, loop) {
    const buffer = this.bufferOf(name);
    if (!buffer) {
      if (loop) this.waitingLoop = { voice, name };
      return;
    }
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.loop = loop;
    source.connect(this.context.destination);
    source.onended = () => {
      if (this.voices.get(voice) === source) this.voices.delete(voice);
    };
    this.voices.set(voice, source);
    source.start();
  }

  stop(voice) {
    if (this.waitingLoop?.voice === voice) this.waitingLoop = null;
    const source = this.voices.get(voice);
    if (!source) return;
    this.voices.delete(voice);
    source.stop();
  }

  startWaitingLoop() {
    const waiting = this.waitingLoop;
    if (!waiting || !this.bufferOf(waiting.name)) return;
    this.waitingLoop = null;
    this.play(waiting.voice, waiting.name, true);
  }

  setPaused(paused) {
    this.paused = paused;
    this.apply();
  }

  setHidden(hidden) {
    this.hidden = hidden;
    this.apply();
  }

  silent() {
    return this.paused || this.hidden;
  }

  apply() {
    if (!this.context) return;
    if (this.silent()) this.context.suspend();
    else this.context.resume();
  }
}
