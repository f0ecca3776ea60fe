import { byId, clamp, create, setShown } from '../core/dom.js';
import { playSound } from '../core/sounds.js';

const MostLines = 100;
const FreshMilliseconds = 30000;
const OpeningKeys = ['KeyT', 'F6'];
const LongestLeadMilliseconds = 5000;
const ColourTag = /\{([0-9a-f]{6})\}/i;

/** Splits a line at its colour tags. The pieces are text, so nothing a player writes can become markup. */
function colouredPieces(message, colour) {
    const parts = [colour.slice(0, 6), ...message.split(ColourTag)];
    const pieces = [];
    for (let index = 0; index < parts.length; index += 2) {
        const piece = create('span', {}, parts[index + 1]);
        piece.style.color = `#${parts[index]}`;
        pieces.push(piece);
    }
    return pieces;
}

/** `interface('Hud').$refs['chat']`. */
export class Chat {
    /** When the game last closed the open input, as `performance.now()`. */
    closedByGameAt = -Infinity;

    #interfaces;
    #lines = byId('chat-lines');
    #form = byId('chat-form');
    #input = byId('chat-input');
    #history = [];
    #historyIndex = 0;
    #openedAt = 0;

    constructor(interfaces) {
        this.#interfaces = interfaces;
        interfaces.subscribe(() => interfaces.cover && this.dismiss());

        this.#form.addEventListener('submit', event => {
            event.preventDefault();
            this.#send();
        });
        this.#input.addEventListener('keydown', event => this.#browseHistory(event));
        this.#input.addEventListener('keyup', event => this.#dropEarlierKeys(event));
        // A click elsewhere would leave an open input that takes no keys. The window losing its focus is no such click.
        this.#input.addEventListener('blur', () => document.activeElement !== this.#input && this.dismiss());
    }

    get isOpen() { return !this.#form.hidden; }
    get isVisible() { return !this.#lines.hidden; }
    set isVisible(visible) { setShown(this.#lines, visible); }

    add(message, colour) {
        const line = create('li', {}, ...colouredPieces(message, colour));
        this.#lines.append(line);
        playSound('message');
        if (this.#lines.childElementCount > MostLines)
            this.#lines.firstElementChild.remove();
        this.#scrollToEnd();
        setTimeout(() => line.classList.add('old'), FreshMilliseconds);
    }

    /** The game calls this on every release of T, also while the player types that letter or is in a menu. */
    open() {
        if (this.isOpen || this.#interfaces.cover || !this.#interfaces.isOpen('Hud'))
            return;
        this.#historyIndex = this.#history.length;
        this.#openedAt = performance.now();
        this.#setOpen(true);
        this.#input.focus();
    }

    /** The game calls this on every press of Escape. */
    close() {
        if (this.isOpen)
            this.closedByGameAt = performance.now();
        this.dismiss();
    }

    dismiss() {
        if (!this.isOpen)
            return;
        this.#setOpen(false);
        this.#input.value = '';
        this.#input.blur();
    }

    #setOpen(open) {
        setShown(this.#form, open);
        byId('chat').classList.toggle('open', open);
        this.#scrollToEnd();
        quarro.emit('SetChatInputStatus', open);
        this.#interfaces.refresh();
    }

    #send() {
        const text = this.#input.value.trim();
        if (text) {
            quarro.emit('SendChatInput', text);
            this.#history = [...this.#history.filter(line => line !== text), text].slice(-MostLines);
        }
        this.dismiss();
    }

    /**
     * The game's `open()` can overtake the T that caused it, which is then typed here along with the keys before it.
     * The page tells time in whole milliseconds, so a T pressed in the millisecond of opening counts as earlier.
     */
    #dropEarlierKeys({ code, timeStamp }) {
        const lead = this.#openedAt - timeStamp;
        if (OpeningKeys.includes(code) && lead >= 0 && lead < LongestLeadMilliseconds)
            this.#input.value = '';
    }

    #browseHistory(event) {
        const step = { ArrowUp: -1, ArrowDown: 1 }[event.key];
        if (!step)
            return;
        event.preventDefault();
        this.#historyIndex = clamp(this.#historyIndex + step, 0, this.#history.length);
        this.#input.value = this.#history[this.#historyIndex] ?? '';
    }

    #scrollToEnd() {
        this.#lines.scrollTop = this.#lines.scrollHeight;
    }
}
