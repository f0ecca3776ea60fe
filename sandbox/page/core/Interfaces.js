import { setShown } from './dom.js';

/**
 * The page's named parts, which the game and the server open and close, and the cursor, which follows them: it is the
 * player's while anything wants clicks or typing, and the game's otherwise.
 *
 * A part has an `element`, and may have `onOpen(argument)`, `onClose()` and `wantsCursor`. One that `coversGame`
 * replaces any other that does.
 */
export class Interfaces {
    #parts = new Map();
    #listeners = [];

    add(name, part) {
        this.#parts.set(name, part);
        return part;
    }

    get(name) {
        return this.#parts.get(name);
    }

    isOpen(name) {
        return !this.get(name).element.hidden;
    }

    /** The name of the part that covers the game, if one does. */
    get cover() {
        return [...this.#parts.keys()].find(name => this.get(name).coversGame && this.isOpen(name));
    }

    open(name, argument) {
        const part = this.get(name);
        if (!part)
            return;
        if (part.coversGame && this.cover && this.cover !== name)
            this.#hide(this.get(this.cover));
        setShown(part.element, true);
        part.onOpen?.(argument);
        this.refresh();
    }

    close(name) {
        if (!this.get(name))
            return;
        this.#hide(this.get(name));
        this.refresh();
    }

    toggle(name) {
        if (this.isOpen(name))
            this.close(name);
        else
            this.open(name);
    }

    subscribe(listener) {
        this.#listeners.push(listener);
    }

    /** A part calls this when its `wantsCursor` has changed. */
    refresh() {
        const open = [...this.#parts.values()].filter(part => !part.element.hidden);
        document.body.classList.toggle('covered', Boolean(this.cover));
        quarro.emit('SetCursorStatus', open.some(part => part.coversGame || part.wantsCursor));
        this.#listeners.forEach(listener => listener());
    }

    #hide(part) {
        if (part.element.contains(document.activeElement))
            document.activeElement.blur();
        setShown(part.element, false);
        part.onClose?.();
    }
}
