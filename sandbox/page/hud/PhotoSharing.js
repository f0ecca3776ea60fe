import { byId, setShown } from '../core/dom.js';

const NoticeColour = 'BEBEBE';

/** Uploads the last photo to the address that the server's entry names as `photos`, and opens what was uploaded. */
export class PhotoSharing {
    #store;
    #chat;
    #unshared = null;
    #lastRequest = 0;
    #link = null;

    constructor(store, chat) {
        this.#store = store;
        this.#chat = chat;
        byId('share-photo').addEventListener('click', () => this.#share());
        byId('open-photo').addEventListener('click', () => quarro.emit('OpenLink', this.#link));
        quarro.on('WebRequestCompleted', (request, status, answer) => request === this.#lastRequest && this.#show(answer));
    }

    get #album() {
        const { servers, selectedServer } = this.#store.state.menu;
        return servers?.[selectedServer]?.photos;
    }

    offer(file) {
        if (!this.#album)
            return;
        if (this.#lastRequest === 0 && !this.#unshared)
            this.#chat.add('You can share your last photo from the menu.', NoticeColour);
        this.#unshared = file;
        setShown(byId('share-photo'), true);
    }

    /** The game says nothing of an upload that fails, so the button stays until one has succeeded. */
    #share() {
        quarro.emit('UploadPhotos', ++this.#lastRequest, this.#album, '{}', JSON.stringify([this.#unshared]));
    }

    #show(answer) {
        [this.#link] = JSON.parse(answer);
        this.#chat.add(`Your photo is at ${this.#link}`, NoticeColour);
        setShown(byId('share-photo'), false);
        setShown(byId('open-photo'), true);
    }
}
