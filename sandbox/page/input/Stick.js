import { byId } from '../core/dom.js';
import { trackPointer } from './trackPointer.js';

const Path = '<Gamepad>/leftStick';
/** The same stick under the name that aircraft read. */
export const VirtualStick = 'Joystick';
/** The share of the base's width that the knob travels from the middle. */
const Travel = 0.36;

/** The on-screen stick that walks, steers and flies. */
export class Stick {
    element = byId('stick');
    path = Path;
    kind = 'Joystick';
    isShown = false;
    isHeld = false;

    constructor() {
        trackPointer(this.element, {
            onStart: finger => {
                this.isHeld = true;
                quarro.emit('OnScreenControlTouchStart', Path);
                quarro.emit('VirtualControlTouchStart', VirtualStick);
                this.#follow(finger);
            },
            onMove: finger => this.isHeld && this.#follow(finger),
            onEnd: () => {
                if (this.isHeld)
                    quarro.emit('OnScreenControlTouchEnd', Path);
                this.letGo();
            },
        });
    }

    /** The stick's control is its own, so when the stick goes while held, that control going lets go of it. */
    letGo() {
        if (!this.isHeld)
            return;
        this.isHeld = false;
        quarro.emit('VirtualControlTouchEnd', VirtualStick);
        byId('stick-knob').style.transform = '';
    }

    #follow(finger) {
        const base = this.element.getBoundingClientRect();
        const reach = base.width * Travel;
        const right = finger.x - (base.left + base.width / 2);
        const up = base.top + base.height / 2 - finger.y;
        const length = Math.max(Math.hypot(right, up), reach);
        const [x, y] = [right / length, up / length];

        // The game doubles what an on-screen control reports.
        quarro.emit('OnScreenControlTouchMove', Path, x / 2, y / 2);
        quarro.emit('VirtualControlMove', VirtualStick, x, y);
        byId('stick-knob').style.transform = `translate(${Math.round(x * reach)}px, ${Math.round(-y * reach)}px)`;
    }
}
