const Mutations = {
    'menu/setServers': (state, servers) => { state.menu.servers = servers; },
    // The game passes nothing when it could not fetch the count.
    'menu/setOnline': (state, online) => { state.menu.online = online; },
    'menu/setNickName': (state, nickName) => { state.menu.nickName = nickName; },
    'menu/setSelectedServer': (state, id) => { state.menu.selectedServer = id; },
    'settings/setSettings': (state, settings) => { Object.assign(state.settings, settings); },
};

/** What the game has told the page about the servers and the settings: `App.$store`. */
export class Store {
    state = {
        menu: { servers: null, online: undefined, nickName: '', selectedServer: '-1' },
        settings: { controls: {} },
    };

    #listeners = [];

    commit(mutation, value) {
        Mutations[mutation](this.state, value);
        for (const { prefix, listener } of this.#listeners) {
            if (mutation.startsWith(prefix))
                listener();
        }
    }

    /** Calls the listener after each mutation whose name starts with `prefix`. */
    subscribe(prefix, listener) {
        this.#listeners.push({ prefix, listener });
    }
}
