import { byId, create, markChosen, setShown, setText, usesTouch } from '../core/dom.js';

/** The nickname, the server list and the Play button. */
export class WelcomePage {
    #store;
    #menu;
    #onPlay;
    #nickname = byId('nickname');

    constructor(store, onPlay) {
        this.#store = store;
        this.#menu = store.state.menu;
        this.#onPlay = onPlay;

        store.subscribe('menu/setServers', () => this.#listServers());
        store.subscribe('menu/setSelectedServer', () => this.#showChoice());
        store.subscribe('menu/setOnline', () => this.#showOnline());
        store.subscribe('menu/setNickName', () => { this.#nickname.value ||= this.#menu.nickName; });

        this.#nickname.addEventListener('input', () => setText(byId('join-problem'), ''));
        byId('join').addEventListener('submit', event => {
            event.preventDefault();
            this.#play();
        });
    }

    /** With a keyboard the player can type a name and press Enter straight away. */
    focus() {
        if (!usesTouch())
            this.#nickname.focus();
    }

    /** The saved server if it is still listed, else the first. */
    get #serverId() {
        const ids = Object.keys(this.#menu.servers ?? {});
        return ids.includes(this.#menu.selectedServer) ? this.#menu.selectedServer : ids[0];
    }

    #listServers() {
        const rows = Object.entries(this.#menu.servers).map(([id, server]) => {
            const onclick = () => this.#store.commit('menu/setSelectedServer', id);
            return create('button', { type: 'button', className: 'server', value: id, onclick },
                create('b', {}, id),
                create('span', {}, server.name ?? `Server ${id}`, create('small', {}, `${server.ip}:${server.port}`)));
        });
        byId('servers').replaceChildren(...rows);
        byId('play').disabled = rows.length === 0;
        setText(byId('join-problem'), rows.length === 0 ? 'No server is open right now.' : '');
        this.#showChoice();
    }

    #showChoice() {
        markChosen(byId('servers'), row => row.value === this.#serverId);
    }

    #showOnline() {
        const { online } = this.#menu;
        setShown(byId('online'), online !== undefined);
        setText(byId('online'), `${online} ${online === 1 ? 'player' : 'players'} online`);
    }

    #play() {
        if (this.#serverId === undefined)
            return;
        const nickname = this.#nickname.value.trim();
        if (!nickname) {
            setText(byId('join-problem'), 'Choose a nickname first.');
            this.#nickname.focus();
            return;
        }
        this.#store.commit('menu/setSelectedServer', this.#serverId);
        quarro.emit('SaveConnectInfo', this.#serverId, nickname);
        this.#onPlay();
    }
}
