// The page that shows while the game starts and updates. docs/page.md lists what the game calls here.

const element = id => document.getElementById(id);

const Stages = { check: 'Checking files', download: 'Downloading', extract: 'Unpacking' };

function formatSize(kibibytes) {
    if (kibibytes < 1024)
        return `${Math.max(kibibytes, 1)} KB`;
    const mebibytes = kibibytes / 1024;
    return mebibytes < 1024 ? `${mebibytes.toFixed(1)} MB` : `${(mebibytes / 1024).toFixed(2)} GB`;
}

/** The lines of a status in HTML, as plain text. A parsed document runs no scripts and loads nothing. */
function plainLines(html) {
    return html.split('<br>').map(line => new DOMParser().parseFromString(line, 'text/html').body.textContent);
}

function showProgress(status, percent, figures = '') {
    element('dialog').hidden = true;
    element('progress').hidden = false;
    element('status').textContent = status;
    element('figures').textContent = figures;
    element('bar').style.width = `${percent}%`;
}

function showDialog(title, message, { offersDownload = false } = {}) {
    element('progress').hidden = true;
    element('dialog').hidden = false;
    element('title').textContent = title;
    element('message').textContent = message;
    element('confirm').hidden = !offersDownload;
    element(offersDownload ? 'confirm' : 'quit').focus();
}

class Loading {
    #state = 'loading';
    #stateText = '';

    get state() { return this.#state; }
    set state(state) {
        this.#state = state;
        this.#showState();
    }

    get stateText() { return this.#stateText; }
    set stateText(html) {
        this.#stateText = html;
        this.#showState();
    }

    update(stage, percent, kibibytesPerSecond) {
        // The game goes on reporting its finished check while it waits for the player's answer.
        if (!element('dialog').hidden)
            return;
        this.#state = stage;
        const speed = kibibytesPerSecond === undefined ? '' : `${formatSize(kibibytesPerSecond)}/s  ·  `;
        showProgress(Stages[stage] ?? stage, percent, `${speed}${percent}%`);
    }

    onFailed(path, reason) {
        this.#state = 'failed';
        showDialog('The update failed', `${path}\n${reason}\nStart the game again to retry.`);
    }

    #showState() {
        if (this.#state !== 'custom') {
            showProgress('Loading the town', 100);
            return;
        }
        const [title, ...details] = plainLines(this.#stateText);
        showDialog(title, details.join('\n'));
    }
}

const ignore = () => {};
const interfaces = {
    Loading: new Loading(),
    // The chat keys work on every page, and there is no chat on this one.
    Hud: { $refs: { chat: { add: ignore, open: ignore, close: ignore } } },
};

window.interface = name => interfaces[name];
window.setInputFocus = ignore;
window.App = {
    showLoading: () => showProgress(Stages.download, 0),
    showAlert: version => showDialog('A newer game is needed', `Please install version ${version} or later to play.`),
};

quarro.on('ShowDownloadConfirmation', kibibytes => {
    const message = `Download ${formatSize(kibibytes)} to start playing.`;
    showDialog('New content is ready', message, { offersDownload: true });
});
element('confirm').addEventListener('click', () => quarro.emit('UpdateDownloadConfirmed'));
element('quit').addEventListener('click', () => quarro.emit('QuitGame'));
