// Sound through Web Audio: the game's voices play the clips of its sound bank, which a worker
// makes with the game's own code (sound_worker.js) once the first frame is on screen. The mix is
// the desktop's: every voice at -6 dB, stops faded over the time the engine gives, the music
// ducked 6 dB while a jingle plays, and a master gain into a compressor set as a limiter, so the
// sum never clips. A page may make sound only after a touch or a key, so the sound starts then;
// while the page is hidden or the game pauses its sound, it ramps down over a few milliseconds
// and the context is suspended. A clip asked for before it is ready is skipped, except a looping
// one (the music), which starts as soon as it is ready.

const VOICE_GAIN = 0.5; // -6 dB
const DUCK_GAIN = 0.5;
const DUCK_SECONDS = 0.05;
const RAMP_SECONDS = 0.005; // pause and resume
const MAX_VOICES = 48;

export class Sound {
  constructor() {
    this.context = null;
    this.samples = new Map(); // name -> {rate, samples, category} from the worker
    this.buffers = new Map(); // name -> AudioBuffer
    this.voices = new Map(); // voice -> {source, gain, loop, category}
    this.waitingLoop = null; // {voice, name}
    this.paused = false;
    this.hidden = false;
    this.jingles = 0; // jingle voices playing: the music ducks under them
    this.suspending = null; // the timer that suspends the context once the ramp is down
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
      if (this.context.state === 'suspended' && !this.silent()) this.apply();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    this.context = new Context();
    this.buildBus();
    for (const name of this.samples.keys()) this.bufferOf(name);
    this.apply();
    this.startWaitingLoop();
  }

  // master (pause ramp) -> limiter -> speakers; the music through its own ducking gain.
  buildBus() {
    const c = this.context;
    this.limiter = c.createDynamicsCompressor();
    this.limiter.threshold.value = -3;
    this.limiter.knee.value = 0;
    this.limiter.ratio.value = 20;
    this.limiter.attack.value = 0.001;
    this.limiter.release.value = 0.08;
    this.limiter.connect(c.destination);
    this.master = c.createGain();
    this.master.connect(this.limiter);
    this.musicBus = c.createGain();
    this.musicBus.connect(this.master);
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
    if (this.voices.size >= MAX_VOICES) {
      console.warn(`sound: more than ${MAX_VOICES} voices at once; the oldest gives way`);
      this.stop(this.voices.keys().next().value, 0.005);
    }
    const category = this.samples.get(name).category;
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.loop = loop;
    const gain = this.context.createGain();
    gain.gain.value = VOICE_GAIN;
    source.connect(gain);
    gain.connect(category === 'music' ? this.musicBus : this.master);
    const entry = { source, gain, loop, category };
    source.onended = () => {
      if (this.voices.get(voice) === entry) this.forget(voice);
    };
    this.voices.set(voice, entry);
    if (category === 'jingle') this.duck(+1);
    source.start();
  }

  // Fades the voice out over `fade` seconds, then stops it.
  stop(voice, fade = 0.01) {
    if (this.waitingLoop?.voice === voice) this.waitingLoop = null;
    const entry = this.voices.get(voice);
    if (!entry) return;
    this.forget(voice);
    const now = this.context.currentTime;
    entry.gain.gain.setValueAtTime(entry.gain.gain.value, now);
    entry.gain.gain.linearRampToValueAtTime(0, now + fade);
    entry.source.stop(now + fade + 0.005);
  }

  forget(voice) {
    const entry = this.voices.get(voice);
    this.voices.delete(voice);
    if (entry?.category === 'jingle') this.duck(-1);
  }

  duck(change) {
    this.jingles += change;
    const target = this.jingles > 0 ? DUCK_GAIN : 1;
    this.musicBus.gain.setTargetAtTime(target, this.context.currentTime, DUCK_SECONDS / 3);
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

  // Ramps the master down and then suspends the context, or resumes it and ramps back up.
  apply() {
    if (!this.context) return;
    clearTimeout(this.suspending);
    const level = this.master.gain;
    if (this.silent()) {
      level.setTargetAtTime(0, this.context.currentTime, RAMP_SECONDS / 3);
      this.suspending = setTimeout(() => this.context.suspend(), RAMP_SECONDS * 3000);
    } else {
      this.context.resume().then(() => {
        if (!this.silent()) level.setTargetAtTime(1, this.context.currentTime, RAMP_SECONDS / 3);
      });
    }
  }
}
