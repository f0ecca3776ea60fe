import { byId, create, setShown, usesTouch } from '../core/dom.js';

const Layouts = [
    ['1234567890', 'qwertyuiop', 'asdfghjkl_', '/zxcvbnm,.?'],
    ['1234567890', 'йцукенгшщзхъ', 'фывапролджэ', 'ячсмитьбю,.?'],
];

/** Typing without keys: the page's own keyboard, or the system's when the player has chosen that. */
export class Keyboard {
    #element = byId('keyboard');
    #layout = 0;
    #isShifted = false;
    #kind = null;

    constructor() {
        this.#build();
        // The nickname's field has the focus before anyone knows that the screen will be touched.
        window.addEventListener('touchend', ({ target }) => target === document.activeElement && this.show(this.#kind));
        window.addEventListener('message', ({ data }) => {
            if (data?.type === 'openKeyboard')
                quarro.emit('OpenKeyboard', data.text ?? '');
        });
    }

    show(kind) {
        this.#kind = kind;
        const shown = kind === 'game' && usesTouch();
        setShown(this.#element, shown);
        document.body.classList.toggle('typing', shown);
    }

    hide() {
        this.show(null);
    }

    /** What the player entered on the system's keyboard. */
    replaceText(text) {
        const field = window.currentKeyboardInput;
        // The keys reach the page too, so by now Enter may have sent the line and closed the field.
        if (field !== document.activeElement)
            return;
        field.value = text;
        field.dispatchEvent(new Event('input', { bubbles: true }));
        field.dispatchEvent(new Event('change', { bubbles: true }));
    }

    #build() {
        const rows = Layouts[this.#layout].map(row => [...(this.#isShifted ? row.toUpperCase() : row)]
            .map(letter => this.#key(letter, () => this.#type(letter))));
        rows.push([
            this.#key('⇧', () => this.#switchTo(this.#layout, !this.#isShifted)),
            this.#key(this.#layout === 0 ? 'АБВ' : 'ABC', () => this.#switchTo(1 - this.#layout, false)),
            this.#key('Space', () => this.#type(' '), 'wide'),
            this.#key('⌫', () => document.execCommand('delete')),
            this.#key('Done', () => this.#finish(), 'primary'),
        ]);
        this.#element.replaceChildren(...rows.map(keys => create('div', {}, ...keys)));
    }

    #key(label, onPress, className = '') {
        const key = create('span', { className: `button ${className}` }, label);
        // The field keeps the focus only if the press does nothing else.
        key.addEventListener('touchstart', event => event.preventDefault());
        key.addEventListener('mousedown', event => event.preventDefault());
        key.addEventListener('touchend', onPress);
        key.addEventListener('click', onPress);
        return key;
    }

    #type(letter) {
        document.execCommand('insertText', false, letter);
        if (this.#isShifted)
            this.#switchTo(this.#layout, false);
    }

    #switchTo(layout, isShifted) {
        this.#layout = layout;
        this.#isShifted = isShifted;
        this.#build();
    }

    #finish() {
        const field = document.activeElement;
        if (field.form?.id === 'chat-form')
            field.form.requestSubmit();
        field.blur();
    }
}
