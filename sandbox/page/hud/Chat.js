import { byId, clamp, create, setShown } from '../core/dom.js';
import { playSound } from '../core/sounds.js';

const MostLines = 100;
const FreshMilliseconds = 30000;
const OpeningKeys = ['KeyT', 'F6'];
const LongestLeadMilliseconds = 5000;
/** The game opens the chat a frame or two after T's release; a game that has not by then will not. */
const LongestOpeningMilliseconds = 1000;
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
    /** Whether the page has seen T or F6 go down since the game last called `open()`. */
    #openingKeySeen = false;
    /** Whether the keys that reach the open field were pressed before the T that opened it, which is still to come. */
    #awaitingOpeningKey = false;
    /** What is typed from T's press until the field has the focus: `{ text, releasedAt, isCancelled }`, or null. */
    #opening = null;

    constructor(interfaces) {
        this.#interfaces = interfaces;
        interfaces.subscribe(() => interfaces.cover && this.#giveWay());

        this.#form.addEventListener('submit', event => {
            event.preventDefault();
            this.#send();
        });
        this.#input.addEventListener('keydown', event => this.#browseHistory(event));
        // Before anyone else, so that the keys that the chat takes do nothing more.
        window.addEventListener('keydown', event => this.#onKeyDown(event), true);
        window.addEventListener('keyup', event => this.#onKeyUp(event), true);
        // A click elsewhere would leave an open input that takes no keys. The window losing its focus is no such click.
        this.#input.addEventListener('blur', () => document.activeElement !== this.#input && this.dismiss());
    }

    get isOpen() { return !this.#form.hidden; }
    /** From T's press until the game opens the chat, the keys are the field's to come, and no one else's. */
    get isOpening() {
        return this.#opening !== null && performance.now() - this.#opening.releasedAt < LongestOpeningMilliseconds;
    }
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
        const opening = this.isOpening ? this.#opening : { text: '', isCancelled: false };
        const openingKeySeen = this.#openingKeySeen;
        this.#forget();
        if (this.isOpen || !this.#canOpen || opening.isCancelled)
            return;
        this.#historyIndex = this.#history.length;
        this.#openedAt = performance.now();
        this.#awaitingOpeningKey = !openingKeySeen;
        this.#setOpen(true);
        this.#input.value = opening.text;
        this.#input.focus();
    }

    /** The game calls this on every press of Escape. */
    close() {
        this.#cancelOpening();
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

    get #canOpen() {
        return !this.#interfaces.cover && this.#interfaces.isOpen('Hud');
    }

    /** Whatever covers the HUD takes the keys from the chat. */
    #giveWay() {
        this.#forget();
        this.dismiss();
    }

    /** What the page kept from T's press on is not the field's after all. */
    #forget() {
        this.#opening = null;
        this.#openingKeySeen = false;
    }

    /** Escape while T is held: T's release opens nothing. */
    #cancelOpening() {
        if (this.isOpening)
            this.#opening.isCancelled = true;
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

    #onKeyDown(event) {
        if (event.repeat)
            return;
        const isOpeningKey = OpeningKeys.includes(event.code);
        if (this.isOpen)
            this.#dropEarlierKey(event, isOpeningKey);
        else if (isOpeningKey)
            this.#beginOpening();
        else if (event.code === 'Escape')
            this.#cancelOpening();
        else if (this.isOpening)
            this.#keep(event);
    }

    #onKeyUp({ code }) {
        if (OpeningKeys.includes(code) && this.#opening)
            this.#opening.releasedAt = Math.min(this.#opening.releasedAt, performance.now());
    }

    /** The game opens the chat on T's release: until then the page keeps what is typed for the field. */
    #beginOpening() {
        this.#openingKeySeen = true;
        if (this.#canOpen && !this.isOpening)
            this.#opening = { text: '', releasedAt: Infinity, isCancelled: false };
    }

    #keep({ key, ctrlKey, altKey, metaKey }) {
        if (ctrlKey || altKey || metaKey)
            return;
        if (key === 'Backspace')
            this.#opening.text = this.#opening.text.slice(0, -1);
        else if ([...key].length === 1 && this.#hasRoomFor(key))
            this.#opening.text += key;
    }

    /** What the page puts into the field itself is not held to the field's length. */
    #hasRoomFor(key) {
        const { maxLength } = this.#input;
        return maxLength < 0 || this.#opening.text.length + key.length <= maxLength;
    }

    /**
     * The game's `open()` can overtake the T that caused it, and the keys before that T, which were the game's. They
     * come with a `timeStamp` from before the opening; the page tells time in whole milliseconds, so a key pressed in
     * the millisecond of opening counts as earlier.
     */
    #dropEarlierKey(event, isOpeningKey) {
        if (!this.#awaitingOpeningKey)
            return;
        const lead = this.#openedAt - event.timeStamp;
        if (lead < 0 || lead >= LongestLeadMilliseconds) {
            this.#awaitingOpeningKey = false;
            return;
        }
        event.preventDefault();
        if (isOpeningKey)
            this.#awaitingOpeningKey = false;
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
