import { byId, create, setText } from '../core/dom.js';

const RefreshMilliseconds = 2000;
/** Long enough for the server's scores and pings to have arrived on most connections. */
const AnswerMilliseconds = 300;

function createRow({ id, name, score, ping }, className = '') {
    const cells = [id, name, score, ping].map(value => create('span', {}, String(value)));
    return create('div', { className: `player ${className}` }, ...cells);
}

/** A click on someone else waves at them: the server's scripts tell them who did. */
function createWavingRow(player) {
    const row = createRow(player, 'other');
    row.title = `Wave at ${player.name}`;
    const call = JSON.stringify({ event: 0, args: ['OnWave', player.id] });
    row.addEventListener('click', () => quarro.emit('SendClientEvent', call));
    return row;
}

/** `interface('PlayerList')`. */
export class PlayerList {
    element = byId('player-list');
    coversGame = true;

    #timer;

    constructor(interfaces) {
        byId('player-list-close').addEventListener('click', () => interfaces.close('PlayerList'));
    }

    onOpen() {
        clearInterval(this.#timer);
        this.#timer = setInterval(() => this.#refresh(), RefreshMilliseconds);
        quarro.emit('UpdatePlayersList');
        this.#refresh();
    }

    onClose() {
        clearInterval(this.#timer);
    }

    update({ count, local, players }) {
        setText(byId('player-count'), count + 1);
        const others = [...players].sort((a, b) => a.id - b.id).map(createWavingRow);
        byId('players').replaceChildren(createRow(local, 'local'), ...others);
    }

    #refresh() {
        quarro.emit('UpdatePlayers');
        setTimeout(() => quarro.emit('UpdatePlayersList'), AnswerMilliseconds);
    }
}
