import { byId, setShown } from '../core/dom.js';

const FlashMilliseconds = 90;
const PhotoMilliseconds = 5000;

/** `interface('Camera')`: the viewfinder, the shutter's flash and the last photo. */
export class CameraFrame {
    element = byId('camera-frame');

    #timers = new Map();

    onShootTaken() {
        this.#showFor(byId('flash'), FlashMilliseconds);
    }

    showPhoto(file) {
        byId('photo').src = file;
        this.#showFor(byId('photo'), PhotoMilliseconds);
    }

    #showFor(element, milliseconds) {
        setShown(element, true);
        clearTimeout(this.#timers.get(element));
        this.#timers.set(element, setTimeout(() => setShown(element, false), milliseconds));
    }
}
