import { byId, clamp } from '../core/dom.js';

const RestingSpread = 0.1;
const WidestSpread = 4;
const StepSeconds = 0.1;
const UnseenDifference = 0.1;

/** The game reports the spread at each shot; between shots the crosshair closes as the game's aim does. */
export class Crosshair {
    #timer;

    setSpread(spread) {
        clearTimeout(this.#timer);
        const excess = clamp(spread, RestingSpread, WidestSpread) - RestingSpread;
        const isResting = excess < UnseenDifference;
        byId('crosshair').style.setProperty('--spread', isResting ? 0 : excess);
        if (!isResting)
            this.#timer = setTimeout(() => this.setSpread(RestingSpread + excess * (1 - StepSeconds)), StepSeconds * 1000);
    }
}
