import { byId, clamp, setShown, setText } from '../core/dom.js';

/** The game reports a driver's speed ten times a second, and simply stops when they get out. */
const SilenceMilliseconds = 1000;

export class Speedometer {
    /** The speed at the end of the dial, in km/h. */
    maxSpeed = 200;

    #element = byId('speedometer');
    #onShownChanged;
    #silence;

    constructor(onShownChanged) {
        this.#onShownChanged = onShownChanged;
    }

    get isShown() {
        return !this.#element.hidden;
    }

    setSpeed(kilometresPerHour) {
        const speed = Math.round(Math.abs(kilometresPerHour) || 0);
        setText(byId('speed'), speed);
        byId('speed-arc').style.strokeDasharray = `${clamp(100 * speed / this.maxSpeed, 0, 100)} 200`;

        this.#setShown(true);
        clearTimeout(this.#silence);
        this.#silence = setTimeout(() => this.#setShown(false), SilenceMilliseconds);
    }

    #setShown(shown) {
        if (shown === this.isShown)
            return;
        setShown(this.#element, shown);
        this.#onShownChanged();
    }
}
