/*
 * Passes messages between two paired ends through the event loop. gonder queues teslimAl on the
 * peer, which runs the channel's handler with an answerer; the answer is then queued back to the
 * sender. Copies of an answerer share one Durum, which lets a handler keep one and reply later.
 */
#include "motor/haberci.h"

#include <QMetaObject>

namespace tarvix {

struct MesajYanitlayici::Durum {
    QPointer<Haberci> gonderen;
    YanitGeriCagirimi geriCagirim;
    bool yanitlandi = false;

    void yanitla(const QByteArray &yanit) {
        // The first reply wins; later ones are dropped, as is the destructor's empty one.
        if (yanitlandi)
            return;
        yanitlandi = true;
        if (!geriCagirim || !gonderen)
            return;
        // Queued: the sender sees the reply on a later turn of the event loop.
        QMetaObject::invokeMethod(
            gonderen.data(), [cb = std::move(geriCagirim), yanit] { cb(yanit); }, Qt::QueuedConnection);
    }

    ~Durum() { yanitla({}); }
};

void MesajYanitlayici::operator()(const QByteArray &yanit) const {
    if (durum_)
        durum_->yanitla(yanit);
}

bool MesajYanitlayici::yanitlandi() const {
    // An answerer without state, such as a moved-from one, counts as answered.
    return !durum_ || durum_->yanitlandi;
}

std::pair<std::unique_ptr<Haberci>, std::unique_ptr<Haberci>> Haberci::cift() {
    std::unique_ptr<Haberci> a(new Haberci);
    std::unique_ptr<Haberci> b(new Haberci);
    // Neither end owns the other: the weak pointer turns null once the peer is destroyed.
    a->karsi_ = b.get();
    b->karsi_ = a.get();
    return {std::move(a), std::move(b)};
}

Haberci::~Haberci() = default;

void Haberci::gonder(const QString &kanal, const QByteArray &mesaj, YanitGeriCagirimi yanit) {
    QPointer<Haberci> gonderen(this);
    if (!karsi_) {
        // The other side is gone: the message cannot be handled.
        if (yanit)
            QMetaObject::invokeMethod(
                this, [yanit] { yanit({}); }, Qt::QueuedConnection);
        return;
    }
    QPointer<Haberci> karsi = karsi_;
    QMetaObject::invokeMethod(
        karsi.data(),
        [karsi, kanal, mesaj, gonderen, yanit = std::move(yanit)]() mutable {
            if (karsi)
                karsi->teslimAl(kanal, mesaj, gonderen, std::move(yanit));
        },
        Qt::QueuedConnection);
}

void Haberci::teslimAl(const QString &kanal, const QByteArray &mesaj, QPointer<Haberci> gonderen,
                       YanitGeriCagirimi yanit) {
    auto durum = std::make_shared<MesajYanitlayici::Durum>();
    durum->gonderen = gonderen;
    durum->geriCagirim = std::move(yanit);
    MesajYanitlayici yanitlayici(durum);
    // From here only yanitlayici and its copies hold the state. If the handler keeps no copy and
    // gives no answer, the empty reply is sent when this function returns.
    durum.reset();
    const auto it = isleyiciler_.constFind(kanal);
    if (it == isleyiciler_.constEnd())
        return; // the answerer dies here and sends the empty reply
    // Copy: the handler may rebind or unbind its own channel while it runs.
    const MesajIsleyici isleyici = it.value();
    isleyici(mesaj, yanitlayici);
}

void Haberci::isleyiciAta(const QString &kanal, MesajIsleyici isleyici) {
    if (isleyici)
        isleyiciler_.insert(kanal, std::move(isleyici));
    else
        isleyiciler_.remove(kanal);
}

bool Haberci::isleyiciVar(const QString &kanal) const {
    return isleyiciler_.contains(kanal);
}

} // namespace tarvix
