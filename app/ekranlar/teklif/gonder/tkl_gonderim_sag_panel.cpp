/*
 * Builds the right-hand column of the send screen from one input record. The check section always
 * comes first; below it stands either an error card or a spinner while there is no data, or the
 * sections for archive, links, decisions and history. Nothing is updated in place, so a new state
 * is shown by building the panel again. Row actions outlive the call and therefore capture copies
 * of their callback and of the data they act on.
 */
#include "app/ekranlar/teklif/gonder/tkl_gonderim_sag_panel.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_parcalari.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The limits cut only the rows. Each section's subtitle still gives the full count: with 40
// history entries the heading says 40 and the first 30 in list order are shown.
constexpr int kArsivSiniri = 10;
constexpr int kLinkSiniri = 15;
constexpr int kGecmisSiniri = 30;

QLabel *bosMetin(const QString &metin, QWidget *ust) {
    QLabel *l = dpxDuzEtiket(metin, ust);
    l->setObjectName(QStringLiteral("tk-bos"));
    l->setFont(dpxYazi(12));
    l->setContentsMargins(0, 6, 0, 8);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    return l;
}

// Returns the container and hands its layout back through dizi, so the caller can add rows without
// casting layout().
QWidget *liste(QWidget *ust, QVBoxLayout *&dizi) {
    auto *w = new QWidget(ust);
    dizi = dpxDikeyDuzen(w, 0);
    return w;
}

// son may be null for a section without a control in its heading. The section itself has no parent
// until the panel's layout takes it in.
TklBolum *bolum(Ikon simge, const QString &baslik, const QString &alt, QWidget *son, QWidget *govde,
                const char *ad) {
    auto *b = new TklBolum({.simge = simge, .baslik = baslik, .altBaslik = alt, .son = son, .govde = govde});
    b->setObjectName(QString::fromLatin1(ad));
    return b;
}

QWidget *arsivBolumu(const TklSagPanelGirdisi &g, const TeklifGonderimVerisi &v) {
    QWidget *son = nullptr;
    // Without the send right son stays null and the archive can be read but not added to.
    if (g.izinler.gonder) {
        auto *uret = new DpxBaglanti(QStringLiteral("Güncel içerikten PDF üret"), g.arsivle);
        uret->setObjectName(QStringLiteral("tk-arsivle"));
        // One press archives one PDF: the link waits for its own answer.
        uret->setEnabled(!g.arsivleniyor);
        son = uret;
    }
    QVBoxLayout *dizi = nullptr;
    QWidget *govde = liste(nullptr, dizi);
    if (v.arsiv.isEmpty())
        dizi->addWidget(bosMetin(QStringLiteral("Henüz arşivlenmiş PDF yok."), govde));
    for (qsizetype i = 0; i < v.arsiv.size() && i < kArsivSiniri; ++i) {
        // Copied because the click handler may run long after v is gone.
        const TeklifArsivDosyasi d = v.arsiv.at(i);
        auto ac = g.arsivAc;
        // The wrapper is never an empty function, so each archive row shows the hand cursor and
        // accepts clicks. The test inside matters because calling an empty std::function throws.
        auto *s = new TklGonderimSatiri(
            tklArsivSatiri(d),
            [ac, d] {
                if (ac)
                    ac(d);
            },
            {}, govde);
        s->setObjectName(QStringLiteral("tk-arsiv-%1").arg(d.id));
        dizi->addWidget(s);
    }
    return bolum(Ikon{0xf187}, QStringLiteral("PDF arşivi"), QString::number(v.arsiv.size()), son, govde,
                 "tk-bolum-arsiv");
}

QWidget *linkBolumu(const TklSagPanelGirdisi &g, const TeklifGonderimVerisi &v) {
    QVBoxLayout *dizi = nullptr;
    QWidget *govde = liste(nullptr, dizi);
    if (v.linkler.isEmpty())
        dizi->addWidget(bosMetin(QStringLiteral("Bağlantı yok."), govde));
    for (qsizetype i = 0; i < v.linkler.size() && i < kLinkSiniri; ++i) {
        // A reference is enough here, since the handlers below capture only the url or the id.
        const TeklifLink &l = v.linkler.at(i);
        QList<QWidget *> sonlar;
        if (!l.url.isEmpty()) {
            auto kopyala = g.kopyala;
            const QString url = l.url;
            auto *k = new TklSimgeDugme(Ikon{0xf0c5}, QStringLiteral("Bağlantıyı kopyala"), [kopyala, url] {
                if (kopyala)
                    kopyala(url);
            });
            k->setObjectName(QStringLiteral("tk-link-kopyala-%1").arg(l.id));
            sonlar << k;
        }
        // The same g.simdi is used for this test and for the row's text, so a link that expires
        // around now cannot look active in one and expired in the other.
        if (tklLinkDurumu(l, g.simdi) == TklLinkDurumu::aktif && g.izinler.gonder) {
            auto iptal = g.linkIptal;
            const qint64 id = l.id;
            // While a cancellation of this link runs, the button keeps its place but gets an empty
            // action, so another press does not call linkIptal again.
            const bool suruyor = g.iptalEdiliyor && g.iptalEdiliyor(id);
            std::function<void()> eylem;
            if (!suruyor)
                eylem = [iptal, id] {
                    if (iptal)
                        iptal(id);
                };
            auto *d = new TklSimgeDugme(Ikon{0xf05e}, QStringLiteral("İptal et"), std::move(eylem),
                                        Tema::Palet::kirmizi600);
            d->setObjectName(QStringLiteral("tk-link-iptal-%1").arg(l.id));
            sonlar << d;
        } else if (g.izinler.gonder) {
            // The cancel button's room stays, so the copy buttons stand in one column.
            auto *bos = new QWidget;
            // A temporary button is made only to measure it and is gone after this statement.
            // Users without the send right get no spacer, because none of their rows has a cancel
            // button to line up with.
            bos->setFixedSize(TklSimgeDugme(Ikon{0xf05e}, QString()).sizeHint());
            sonlar << bos;
        }
        auto *s = new TklGonderimSatiri(tklLinkSatiri(l, g.simdi), {}, sonlar, govde);
        s->setObjectName(QStringLiteral("tk-link-%1").arg(l.id));
        dizi->addWidget(s);
    }
    return bolum(Ikon{0xf0c1}, QStringLiteral("Paylaşım bağlantıları"), QString::number(v.linkler.size()),
                 nullptr, govde, "tk-bolum-linkler");
}

// Shows every decision, with no limit and no count. There is no text for an empty list, because
// the panel calls this only when there are decisions.
QWidget *kararBolumu(const TeklifGonderimVerisi &v) {
    QVBoxLayout *dizi = nullptr;
    QWidget *govde = liste(nullptr, dizi);
    for (const TeklifKarar &k : v.kararlar)
        dizi->addWidget(new TklGonderimSatiri(tklKararSatiri(k), {}, {}, govde));
    return bolum(Ikon{0xf0e3}, QStringLiteral("Müşteri kararları"), {}, nullptr, govde, "tk-bolum-kararlar");
}

QWidget *gecmisBolumu(const TklSagPanelGirdisi &g, const TeklifGonderimVerisi &v) {
    QVBoxLayout *dizi = nullptr;
    QWidget *govde = liste(nullptr, dizi);
    if (v.gecmis.isEmpty())
        dizi->addWidget(bosMetin(QStringLiteral("Henüz gönderim yok."), govde));
    for (qsizetype i = 0; i < v.gecmis.size() && i < kGecmisSiniri; ++i) {
        const TeklifGonderimKaydi k = v.gecmis.at(i);
        QList<QWidget *> sonlar;
        const bool wa = tklWhatsappKanali(k.kanal);
        // A row gets at most one control. A WhatsApp entry still in "hazirlandi" can be confirmed
        // as sent, and an entry of another channel with at least one address can be sent again.
        // WhatsApp entries in other states and entries without an address get none.
        if (g.izinler.gonder && wa && k.durum == u"hazirlandi") {
            auto onayla = g.waOnayla;
            auto *d = new TklSimgeDugme(
                Ikon{0xf00c}, QStringLiteral("Gönderdim (WhatsApp mesajı müşteriye gitti)"),
                [onayla, k] {
                    if (onayla)
                        onayla(k);
                },
                Tema::Palet::yesil700);
            d->setObjectName(QStringLiteral("tk-wa-onayla-%1").arg(k.id));
            sonlar << d;
        } else if (g.izinler.gonder && !wa && !k.adresler().isEmpty()) {
            std::function<void()> eylem;
            // With the gate closed the button stays visible but has an empty action, and its
            // tooltip tells the user to clear the check first.
            if (g.kapiAcik) {
                auto yeniden = g.yenidenGonder;
                eylem = [yeniden, k] {
                    if (yeniden)
                        yeniden(k);
                };
            }
            auto *d =
                new TklSimgeDugme(Ikon{0xf01e},
                                  g.kapiAcik ? QStringLiteral("Bu alıcılara yeniden gönder (tekrar no artar)")
                                             : QStringLiteral("Önce kontrol engellerini giderin"),
                                  std::move(eylem));
            d->setObjectName(QStringLiteral("tk-kayit-yeniden-%1").arg(k.id));
            sonlar << d;
        }
        auto *s = new TklGonderimSatiri(tklGecmisSatiri(k), {}, sonlar, govde);
        s->setObjectName(QStringLiteral("tk-gecmis-%1").arg(k.id));
        dizi->addWidget(s);
    }
    return bolum(Ikon{0xf1da}, QStringLiteral("Bu belgenin gönderimleri"), QString::number(v.gecmis.size()),
                 nullptr, govde, "tk-bolum-gecmis");
}

} // namespace

// The pointers in g need to be valid only during this call, as the check list and the rows are
// filled before it returns.
QWidget *tklGonderimSagPaneli(const TklSagPanelGirdisi &g, QWidget *ust) {
    auto *w = new QWidget(ust);
    w->setObjectName(QStringLiteral("tk-sag-panel"));
    auto *dizi = dpxDikeyDuzen(w, 12);
    QWidget *son = nullptr;
    // The spinner takes the link's place while a check runs, so a second check cannot be started
    // from here.
    if (g.kontrolSuruyor) {
        son = new DpxDonenSimge(14, Tema::birincil);
    } else {
        auto *tekrar = new DpxBaglanti(QStringLiteral("Tekrar kontrol et"), g.kontrolEt);
        tekrar->setObjectName(QStringLiteral("tk-tekrar-kontrol"));
        son = tekrar;
    }
    dizi->addWidget(bolum(Ikon{0xf0ae}, QStringLiteral("Gönderim öncesi kontrol"), {}, son,
                          tklKontrolListesi(g.kontrol, g.kontrolHatasi, g.kontrolSuruyor),
                          "tk-bolum-kontrol"));
    if (!g.veri) {
        // The error card appears only when no reload is running, so a retry turns it into the
        // spinner. Data already held wins over both: a failed reload leaves the sections on
        // screen.
        if (g.veriHatasi && !g.veriYukleniyor) {
            auto *kart = new TklDurumKarti(g.veriHatasi, g.yeniden,
                                           QStringLiteral("/teklif/gonder?id=%1").arg(g.belgeId), w);
            kart->setObjectName(QStringLiteral("tk-veri-hatasi"));
            dizi->addWidget(kart);
        } else {
            auto *bekle = new QWidget(w);
            auto *b = dpxYatayDuzen(bekle, -1, {0, 24, 0, 24});
            b->addStretch(1);
            b->addWidget(new DpxDonenSimge(22, Tema::birincil, bekle));
            b->addStretch(1);
            dizi->addWidget(bekle);
        }
        dizi->addStretch(1);
        return w;
    }
    const TeklifGonderimVerisi &v = *g.veri;
    dizi->addWidget(arsivBolumu(g, v));
    dizi->addWidget(linkBolumu(g, v));
    // The only section left out when empty; the others stay and say that there is nothing yet.
    if (!v.kararlar.isEmpty())
        dizi->addWidget(kararBolumu(v));
    dizi->addWidget(gecmisBolumu(g, v));
    // Takes the remaining height, so short sections stay at the top and are not spread out.
    dizi->addStretch(1);
    return w;
}

} // namespace tarvix
