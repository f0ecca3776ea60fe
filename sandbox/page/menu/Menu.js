import { byId, setShown } from '../core/dom.js';
import { fillKeyGuide } from './keyGuide.js';
import { SettingsPage } from './SettingsPage.js';
import { WelcomePage } from './WelcomePage.js';

/** `interface('Menu')`: the welcome page before the game, the pause page during it, and the sheets behind both. */
export class Menu {
    element = byId('menu');
    coversGame = true;
    page = '';

    #interfaces;
    #welcome;
    #home = 'welcome';

    constructor(interfaces, store) {
        this.#interfaces = interfaces;
        this.#welcome = new WelcomePage(store, () => this.#startGame());
        new SettingsPage(store);
        fillKeyGuide(byId('key-guide'));

        this.element.addEventListener('click', event => this.#onClick(event.target.closest('button')));
        byId('resume').addEventListener('click', () => interfaces.close('Menu'));
        byId('reconnect').addEventListener('click', () => this.#startGame());
    }

    get isInGame() {
        return this.#home === 'pause';
    }

    setPage(page) {
        if (page === 'pause' && !this.isInGame)
            this.#enterGame();
        this.page = page;
        for (const section of this.element.querySelectorAll('[data-page]'))
            setShown(section, section.dataset.page === page);
        if (page === 'welcome')
            this.#welcome.focus();
    }

    onClose() {
        this.setPage(this.#home);
    }

    /** One step out: from a sheet to its page, and from the pause page into the game. */
    back() {
        if (this.page !== this.#home)
            this.setPage(this.#home);
        else if (this.isInGame)
            this.#interfaces.close('Menu');
    }

    #startGame() {
        quarro.emit('StartGame');
        this.#interfaces.close('Menu');
        this.setPage('pause');
    }

    #enterGame() {
        this.#home = 'pause';
        this.element.classList.replace('backdrop', 'dimmed');
        this.#interfaces.open('Hud');
    }

    #onClick(button) {
        const { go, open, emit, back } = button?.dataset ?? {};
        if (go)
            this.setPage(go);
        else if (open)
            this.#interfaces.open(open);
        else if (emit)
            quarro.emit(emit);
        else if (back !== undefined)
            this.back();
    }
}
