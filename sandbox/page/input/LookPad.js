import { byId, rem } from '../core/dom.js';
import { MouseId, trackPointer } from './trackPointer.js';

const Path = '<Mouse>/delta';
/** Mouse pixels for a rem of a finger's travel, so that a swipe turns the camera as far on any screen. */
const Sensitivity = 16;
const MouseEvents = { Start: 'MouseDown', Move: 'MouseMove', End: 'MouseUp' };
const LeftButton = 0;

/**
 * The screen behind the buttons: one finger turns the camera, two zoom it, and a tap selects what is under it.
 * While the game captures touches, they go to it as they are.
 */
export class LookPad {
    path = Path;
    kind = 'TouchPad';
    isShown = false;
    isCaptured = false;

    #fingers = new Set();
    #capturedFingers = new Set();
    #pinchGap = null;
    #hasPinched = false;

    constructor() {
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
            this.#forward('Start', finger);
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
            this.#forward('Move', finger);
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
            this.#forward('End', finger);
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

    /** `phase` is `Start`, `Move` or `End`; the mouse goes as the left button, since only that one is followed. */
    #forward(phase, { id, x, y }) {
        const [event, pointer] = id === MouseId ? [MouseEvents[phase], LeftButton] : [`Touch${phase}`, id];
        quarro.emit(event, pointer, x / window.innerWidth, y / window.innerHeight, 'look-pad');
    }
}
