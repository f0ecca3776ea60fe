const RerouteMetres = 8;
const RerouteMilliseconds = 1000;
const ArrivalMetres = 12;
const AnyRoads = 0;

export const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

/** What the radar and the big map both show. Places are `{x, y}` in the server's metres, y to the north. */
export class Atlas {
    /** The town's picture and the places of its edges, once they have loaded. */
    picture = null;
    sheet = { left: -500, right: 500, bottom: -500, top: 500, background: '#16283c' };

    /** What the camera follows. Headings are degrees clockwise from north. */
    player = { x: 0, y: 0, heading: 0 };
    cameraHeading = 0;
    zoom = 1.5;

    /** The server's icons, by name. */
    markers = new Map();
    checkpoint = null;
    waypoint = null;
    route = [];

    #listeners = [];
    #lastRequest = null;

    constructor() {
        this.#loadPicture().catch(error => console.warn(`The map has no picture: ${error}`));

        quarro.on('UpdateRadar', (x, y, heading, cameraHeading, zoom) => {
            Object.assign(this, { player: { x, y, heading }, cameraHeading, zoom });
            this.#followRoute();
            this.#notify({ onlyMoved: true });
        });
        quarro.on('CreateRadarObject', (name, x, y, icon, colour, style) => {
            this.markers.set(name, { x, y, icon, colour, isGlobal: style % 2 === 1 });
            this.#notify();
        });
        quarro.on('RemoveRadarObject', name => {
            this.markers.delete(name);
            this.#notify();
        });
        quarro.on('NavigationPathUpdated', json => {
            // The answer may come after the waypoint has been cleared.
            this.route = this.waypoint ? JSON.parse(json).map(([x, y]) => ({ x, y })) : [];
            this.#notify();
        });
    }

    /** The whole way to the waypoint: from the player to the road, along it, and off it again. */
    get way() {
        return this.waypoint ? [this.player, ...this.route, this.waypoint] : [];
    }

    subscribe(listener) {
        this.#listeners.push(listener);
    }

    setCheckpoint(place) {
        this.checkpoint = place;
        this.#notify();
    }

    setWaypoint(place) {
        this.waypoint = place;
        this.route = [];
        if (place) {
            quarro.emit('SetWaypoint', place.x, place.y);
            this.#requestRoute();
        }
        this.#notify();
    }

    async #loadPicture() {
        const picture = new Image();
        picture.src = 'map.png';
        const [response] = await Promise.all([fetch('map.json'), picture.decode()]);
        Object.assign(this, { sheet: await response.json(), picture });
        this.#notify();
    }

    #followRoute() {
        if (!this.waypoint)
            return;
        const { from, time } = this.#lastRequest;
        if (distance(this.player, this.waypoint) < ArrivalMetres)
            this.setWaypoint(null);
        else if (distance(this.player, from) > RerouteMetres && performance.now() - time > RerouteMilliseconds)
            this.#requestRoute();
    }

    #requestRoute() {
        this.#lastRequest = { from: this.player, time: performance.now() };
        quarro.emit('GetNavigationPath', this.waypoint.x, this.waypoint.y, 0, AnyRoads);
    }

    #notify(change = {}) {
        this.#listeners.forEach(listener => listener(change));
    }
}
