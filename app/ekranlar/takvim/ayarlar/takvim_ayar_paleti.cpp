/*
 * Turns a typed query into palette rows and a chosen row into a move to the settings tab. The
 * row's id leads back to the section, whose key is left in TakvimAyarBolumuIstegi before
 * SeciliRota is asked to move. If the route has not arrived after that call, tutuldu() ties the
 * request's life to the open question through a SoruBekcisi.
 */
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_paleti.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_bicim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace tarvix {

namespace {

constexpr const char *kRota = "/takvim/ayarlar";

// The box a guard asks its question in: a kit dialog over the window, or a dialog window.
QWidget *acikSoru(QWidget *pencere) {
    // With no window given, the visible top-level windows are searched for a kit dialog; an active
    // modal window is the last resort.
    if (QWidget *k = DpxDiyalogKatmani::enUstteki(pencere))
        return k;
    if (!pencere)
        for (QWidget *w : QApplication::topLevelWidgets())
            if (QWidget *k = w->isVisible() ? DpxDiyalogKatmani::enUstteki(w) : nullptr)
                return k;
    QWidget *m = QApplication::activeModalWidget();
    return m && m->isVisible() ? m : nullptr;
}

// Runs bitti once, on the turn after the box closes (hidden or gone): the guard's own flow, which
// may move the route when the user agreed, finishes first.
class SoruBekcisi : public QObject {
public:
    SoruBekcisi(QWidget *kutu, std::function<void()> bitti) : QObject(kutu), bitti_(std::move(bitti)) {
        kutu->installEventFilter(this);
    }
    // Covers a box destroyed without a Hide event. After a Hide the callback has already been
    // moved out, so it cannot run twice.
    ~SoruBekcisi() override { kapandi(); }

protected:
    bool eventFilter(QObject *, QEvent *olay) override {
        if (olay->type() == QEvent::Hide)
            kapandi();
        return false;
    }

private:
    void kapandi() {
        // The timer's context is qApp, since this object is a child of the box and may be gone by
        // the next turn.
        if (bitti_)
            QTimer::singleShot(0, qApp, std::exchange(bitti_, {}));
    }
    std::function<void()> bitti_;
};

} // namespace

void TakvimAyarBolumuIstegi::iste(const QString &bolum) {
    bolum_ = bolum;
    ++nesil_;
    Q_EMIT istendi();
}

std::optional<QString> TakvimAyarBolumuIstegi::al() {
    return std::exchange(bolum_, std::nullopt);
}

void TakvimAyarBolumuIstegi::tutuldu(QWidget *pencere, std::function<bool()> gecti) {
    if (!bolum_)
        return;
    QWidget *kutu = acikSoru(pencere);
    if (!kutu) {
        bolum_.reset();
        return;
    }
    // The number is captured so that a question closing late spares a newer request: if request 1
    // waits on a box and request 2 arrives, nesil_ is 2 and the first callback does nothing.
    const quint64 nesil = nesil_;
    QPointer<TakvimAyarBolumuIstegi> ben(this);
    new SoruBekcisi(kutu, [ben, nesil, gecti = std::move(gecti)] {
        if (ben && ben->nesil_ == nesil && !gecti())
            ben->bolum_.reset();
    });
}

QList<PaletSatiri> tkAyarPaletSatirlari(const QString &q) {
    const QString aranan = crKucuk(q.trimmed());
    QList<PaletSatiri> satirlar;
    if (aranan.isEmpty())
        return satirlar;
    const QList<TkAyarBolumu> &bolumler = tkAyarBolumleri();
    for (qsizetype i = 0; i < bolumler.size(); ++i) {
        const TkAyarBolumu &b = bolumler.at(i);
        // Captions join the searched text, so a setting's name finds its section.
        QString metin = b.kisaBaslik + u' ' + b.baslik;
        for (const QString &k : b.anahtarlar)
            metin += u' ' + tkAyarAlanAdi(k);
        if (crKucuk(metin).contains(aranan))
            satirlar.append(
                {.baslik = b.baslik, .altBaslik = QStringLiteral("Takvim Ayarları"), .id = i + 1});
    }
    return satirlar;
}

namespace {

QCoro::Task<QList<PaletSatiri>> ara(Kapsayici &, QString q) {
    co_return tkAyarPaletSatirlari(q);
}

} // namespace

PaletKaynagi tkAyarPaletKaynagi() {
    return {.grup = QStringLiteral("TAKVİM AYARLARI"),
            .enFazla = 7,
            .ara = ara,
            .ac = [](Kapsayici &oturum, QWidget *pencere, qint64 id) {
                const QList<TkAyarBolumu> &bolumler = tkAyarBolumleri();
                if (id < 1 || id > bolumler.size())
                    return;
                // The request is stored before the move: a settings page already open takes it
                // inside iste(), and one built by the move finds it waiting.
                TakvimAyarBolumuIstegi &istek = oturum.al<TakvimAyarBolumuIstegi>();
                istek.iste(bolumler.at(id - 1).anahtar);
                SeciliRota &rota = oturum.al<SeciliRota>();
                const QString hedef = QString::fromLatin1(kRota);
                rota.git(hedef);
                // The part after "?" is ignored when routes are compared.
                const auto vardi = [r = QPointer<SeciliRota>(&rota), hedef] {
                    return r && r->deger().section(u'?', 0, 0) == hedef;
                };
                if (!vardi())
                    istek.tutuldu(pencere, vardi);
            }};
}

} // namespace tarvix
