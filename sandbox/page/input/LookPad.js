import { byId, rem } from '../core/dom.js';
import { trackPointer } from './trackPointer.js';

const Path = '<Mouse>/delta';
/** Mouse pixels for a rem of a finger's travel, so that a swipe turns the camera as far on any screen. */
const Sensitivity = 16;

/**
 * The screen behind the buttons: one finger turns the camera, two zoom it, and a tap selects what is under it.
 * While the game captures touches, they go to it as they are.
 */
export class LookPad {
    isCaptured = false;

    #fingers = new Set();
    #capturedFingers = new Set();
    #pinchGap = null;
    #hasPinched = false;

    constructor() {
        quarro.emit('OnScreenTouchPadCreate', Path);
        trackPointer(byId('look-pad'), {
            onStart: finger => this.#onStart(finger),
            onMove: finger => this.#onMove(finger),
            onEnd: finger => this.#onEnd(finger),
            onTap: ({ x, y }) => {
                if (!this.isCaptured && !this.#hasPinched)
                    quarro.emit('OnScreenTap', x / window.innerWidth, 1 - y / window.innerHeight);
            },
        });
    }

    #onStart(finger) {
        document.activeElement.blur();
        if (this.isCaptured) {
            this.#capturedFingers.add(finger);
            this.#forward('TouchStart', finger);
            return;
        }
        this.#fingers.add(finger);
        this.#hasPinched = this.#fingers.size > 1;
        if (this.#fingers.size === 2) {
            this.#pinchGap = this.#gap();
            quarro.emit('PinchGestureStart');
        }
    }

    #onMove(finger) {
        if (this.#capturedFingers.has(finger)) {
            this.#forward('TouchMove', finger);
        } else if (this.#pinchGap !== null) {
            quarro.emit('PinchGestureMove', (this.#gap() - this.#pinchGap) / window.innerHeight);
            this.#pinchGap = this.#gap();
        } else {
            const scale = Sensitivity / rem();
            quarro.emit('OnScreenControlTouchMove', Path, finger.step.x * scale, -finger.step.y * scale);
        }
    }

    #onEnd(finger) {
        if (this.#capturedFingers.delete(finger))
            this.#forward('TouchEnd', finger);
        this.#fingers.delete(finger);
        if (this.#pinchGap !== null && this.#fingers.size < 2) {
            this.#pinchGap = null;
            quarro.emit('PinchGestureEnd');
        }
    }

    #gap() {
        const [a, b] = this.#fingers;
        return Math.hypot(a.x - b.x, a.y - b.y);
    }

    #forward(event, { id, x, y }) {
        quarro.emit(event, id, x / window.innerWidth, y / window.innerHeight, 'look-pad');
    }
}
