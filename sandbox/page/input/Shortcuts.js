/** The keys that the game hears of only through the page, by the names it knows them by. */
const KeysForTheServer = { KeyY: 'Y', KeyN: 'N', KeyH: 'H', Digit2: '2', Numpad4: 'Numpad4', Numpad6: 'Numpad6' };

/** A pinch of this size moves the camera by a metre. */
const PinchPerWheelNotch = 0.1;

/** The game hears Escape too, and what it does about it can reach the page this much earlier than the key itself. */
const OvertakingMilliseconds = 500;

/** The page's own keys: pause, map, player list, next weapon and talk. */
export class Shortcuts {
    #interfaces;
    #hud;

    constructor(interfaces, hud) {
        this.#interfaces = interfaces;
        this.#hud = hud;
        window.addEventListener('keydown', event => this.#onKeyDown(event));
        window.addEventListener('keyup', event => event.code === 'KeyV' && hud.setTalking(false));
        window.addEventListener('blur', () => hud.setTalking(false));
        window.addEventListener('wheel', event => {
            if (this.#isPlaying && !hud.isAiming)
                quarro.emit('PinchGestureMove', -Math.sign(event.deltaY) * PinchPerWheelNotch);
        });
    }

    get #isPlaying() {
        return this.#interfaces.get('Menu').isInGame && !this.#interfaces.cover && !this.#hud.$refs.chat.isOpen;
    }

    #onKeyDown(event) {
        if (event.code === 'Tab' && !this.#interfaces.isOpen('Menu'))
            event.preventDefault();
        // What is typed between T and the chat's field is the field's, however fast it came.
        if (event.repeat || this.#hud.$refs.chat.isOpening)
            return;

        if (event.code === 'Escape')
            this.#onEscape();
        else if (event.code === 'KeyM')
            this.#toggle('Map');
        else if (event.code === 'Tab' && !event.altKey)
            this.#toggle('PlayerList');
        else if (this.#isPlaying)
            this.#onGameKey(event.code);
    }

    #toggle(name) {
        if (this.#isPlaying || this.#interfaces.isOpen(name))
            this.#interfaces.toggle(name);
    }

    #onGameKey(code) {
        if (code === 'KeyQ')
            quarro.emit('NextWeapon');
        else if (code === 'KeyV')
            this.#hud.setTalking(true);
        else if (code in KeysForTheServer)
            quarro.emit('SendKeyEvent', KeysForTheServer[code]);
    }

    #onEscape() {
        const { chat } = this.#hud.$refs;
        const { cover } = this.#interfaces;
        if (cover === 'Menu')
            this.#interfaces.get('Menu').back();
        else if (cover)
            this.#interfaces.close(cover);
        else if (chat.isOpen)
            chat.dismiss();
        else if (!this.#gameTakesEscape())
            this.#interfaces.open('Menu');
    }

    /** Whether this press closes the chat or ends an edit, and so must not open the menu as well. */
    #gameTakesEscape() {
        const closed = [this.#hud.$refs.chat, this.#interfaces.get('ObjectEditor')]
            .find(part => performance.now() - part.closedByGameAt < OvertakingMilliseconds);
        if (closed)
            closed.closedByGameAt = -Infinity;
        return closed !== undefined || this.#interfaces.isOpen('ObjectEditor');
    }
}
