/*
 * Turns the controller's pending lines into stacked row widgets and sends the button clicks back
 * to it; nothing here changes the queue. A change signal reaches yenile, which defers to kur, and
 * kur asks tklBekleyenGorunumu how each line looks before satirYap builds its row. Each built
 * widget is remembered with a signature of what it displays, so the next pass can tell a row to
 * keep from one to replace. Replaced and vanished widgets all leave through birak.
 */
#include "app/ekranlar/teklif/izgara/tkl_bekleyen_satirlari.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kSaat{0xf017, IkonStili::Cizgi};
constexpr Ikon kSoru{0xf059};
constexpr Ikon kUnlem{0xf06a};
constexpr Ikon kYinele{0xf01e};
constexpr Ikon kCarpi{0xf00d};
constexpr Ikon kDur{0xf04c};
constexpr Ikon kOynat{0xf04b};

// Looks the type code up in the shared list of line types; an unknown code gives an empty label,
// so the row still appears with a blank type column.
QString tipEtiketi(const QString &tip) {
    for (const auto &[kod, etiket] : tklKalemTipleri())
        if (kod == tip)
            return etiket;
    return {};
}

// A pale amber row of 40 px.
QWidget *seritSatiri(QWidget *ust, const char *ad) {
    auto *w = new QWidget(ust);
    w->setObjectName(QLatin1String(ad));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setFixedHeight(40);
    w->setStyleSheet(QStringLiteral("#%1 { background: %2; border-bottom: 1px solid %3; }")
                         .arg(QLatin1String(ad), Tema::stilRengi(Tema::Palet::amber50),
                              Tema::stilRengi(Tema::Palet::amber100)));
    return w;
}

} // namespace

// The queued and sending cases return early with tekrar and vazgec still false, so those rows
// carry no buttons. The uncertain and failed cases break out to the shared tail, which adds the
// error text and the buttons.
TklBekleyenGorunum tklBekleyenGorunumu(const TklBekleyenKalem &k, bool kilitli) {
    TklBekleyenGorunum g;
    g.tipEtiketi = tipEtiketi(k.taslak.kalemTipi);
    switch (k.durum) {
    case TklBekleyenDurum::bekliyor:
        g.isaret = kSaat;
        g.renk = Tema::Palet::gri400;
        g.durumMetni = QStringLiteral("Sırada");
        return g;
    case TklBekleyenDurum::gonderiliyor:
        g.doner = true;
        g.renk = Tema::Palet::gri400;
        g.durumMetni = QStringLiteral("Ekleniyor…");
        return g;
    case TklBekleyenDurum::belirsiz:
        g.isaret = kSoru;
        g.renk = Tema::Palet::amber600;
        g.tekrarIpucu = QStringLiteral("Aynı işlem numarasıyla gönderilir; çift kalem oluşmaz.");
        break;
    case TklBekleyenDurum::hata:
        g.isaret = kUnlem;
        g.renk = Tema::Palet::kirmizi600;
        break;
    }
    g.durumMetni = k.hata;
    // Both buttons follow the lock together: with kilitli true an uncertain or failed row keeps
    // its icon and message but offers no action.
    g.tekrar = g.vazgec = !kilitli;
    return g;
}

QString tklTopluSeritMetni(int siradaki) {
    return QStringLiteral("Toplu ekleme durdu: %1 satır sırada bekliyor (gönderilmedi).").arg(siradaki);
}

// The first kur runs directly rather than through yenile, so lines already pending when the widget
// is created have their rows at once.
TklBekleyenSatirlari::TklBekleyenSatirlari(TeklifEditorDenetcisi *denetci, std::function<bool()> kilitli,
                                           QWidget *ust)
    : QWidget(ust), denetci_(denetci), kilitli_(std::move(kilitli)) {
    setObjectName(QStringLiteral("tk-bekleyen-satirlar"));
    dizi_ = dpxDikeyDuzen(this, 0);
    if (denetci_)
        connect(denetci_, &TeklifEditorDenetcisi::degisti, this, &TklBekleyenSatirlari::yenile);
    kur();
}

void TklBekleyenSatirlari::yenile() {
    // A row's own button may have caused the change: its row goes on the next turn, not inside
    // its click.
    if (bekliyor_)
        return;
    // Notifications arriving before the timer fires fold into one pass: three changes in the same
    // turn give a single kur. The flag is cleared before kur runs, so a change raised during the
    // rebuild schedules another pass instead of being lost. With this as the timer's context, the
    // call is dropped if the widget dies first.
    bekliyor_ = true;
    QTimer::singleShot(0, this, [this] {
        bekliyor_ = false;
        kur();
    });
}

// The lambdas capture a QPointer rather than the widget's member, and test it at the click, so a
// button outliving the controller does nothing.
QWidget *TklBekleyenSatirlari::seritYap(int siradaki) {
    QPointer<TeklifEditorDenetcisi> d = denetci_;
    QWidget *s = seritSatiri(this, "toplu-durdu");
    auto *y = dpxYatayDuzen(s, 10, {12, 0, 12, 0});
    y->addWidget(new IkonEtiketi(kDur, 13, QColor::fromRgba(Tema::Palet::amber800), s));
    QLabel *m = dpxDuzEtiket(tklTopluSeritMetni(siradaki), s);
    m->setObjectName(QStringLiteral("toplu-durdu-metni"));
    m->setFont(dpxYazi(13, QFont::DemiBold));
    m->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber800)));
    y->addWidget(m, 1);
    auto *devam = new DpxDugme({.etiket = QStringLiteral("Devam et"),
                                .simge = kOynat,
                                .birincil = true,
                                .eylem =
                                    [d] {
                                        if (d)
                                            d->topluDevam();
                                    }},
                               s);
    devam->setObjectName(QStringLiteral("toplu-devam"));
    y->addWidget(devam);
    auto *kalanlar = new DpxDugme({.etiket = QStringLiteral("Kalanlardan vazgeç"),
                                   .eylem =
                                       [d] {
                                           if (d)
                                               d->siradakilerdenVazgec();
                                       }},
                                  s);
    kalanlar->setObjectName(QStringLiteral("toplu-vazgec"));
    y->addWidget(kalanlar);
    return s;
}

// The caller passes the view it has already worked out, so the row and the signature stored for it
// come from the same values. A row is never updated in place; any difference means a new call
// here.
QWidget *TklBekleyenSatirlari::satirYap(const TklBekleyen &k, const TklBekleyenGorunum &g) {
    QPointer<TeklifEditorDenetcisi> d = denetci_;
    QWidget *s = seritSatiri(this, "bekleyen");
    s->setObjectName(QStringLiteral("bekleyen-") + k->niyet);
    auto *y = dpxYatayDuzen(s, 0, {0, 0, 12, 0});
    // The cast gives both branches of the conditional one type, since the spinner and the icon
    // label are different classes.
    QWidget *isaret = g.doner ? static_cast<QWidget *>(new DpxDonenSimge(12, g.renk, s))
                              : new IkonEtiketi(g.isaret, 13, QColor::fromRgba(g.renk), s);
    auto *isaretKutusu = new QWidget(s);
    isaretKutusu->setFixedWidth(60);
    auto *ik = dpxYatayDuzen(isaretKutusu);
    ik->addWidget(isaret, 0, Qt::AlignCenter);
    isaret->setParent(isaretKutusu);
    y->addWidget(isaretKutusu);
    QLabel *tip = dpxDuzEtiket(g.tipEtiketi, s);
    tip->setFixedWidth(88);
    y->addWidget(tip);
    QLabel *ad = dpxDuzEtiket(k->taslak.ad, s);
    ad->setFixedWidth(260);
    ad->setFont(dpxYazi(13, QFont::DemiBold));
    // Cut at 252 px inside a label fixed at 260, which leaves 8 px before the status text.
    // Measuring uses the label's own metrics, so the font has to be set first.
    ad->setText(ad->fontMetrics().elidedText(k->taslak.ad, Qt::ElideRight, 252));
    y->addWidget(ad);
    QLabel *durum = dpxDuzEtiket(g.durumMetni, s);
    durum->setObjectName(QStringLiteral("bekleyen-durum"));
    durum->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(g.renk)));
    durum->setMinimumWidth(40);
    // A long server message is cut by the row; the whole of it is the tooltip (shown as text).
    durum->setToolTip(g.durumMetni);
    // Ignored keeps a long message's width out of the row's size hint; the label takes the stretch
    // that is left and can shrink to its 40 px minimum instead of pushing the buttons out.
    durum->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    y->addWidget(durum, 1);
    // k is a reference from kur's loop, while the clicks come later, so the lambdas hold their own
    // copy.
    TklBekleyen kalem = k;
    if (g.tekrar) {
        auto *tekrar = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                     .simge = kYinele,
                                     .eylem =
                                         [d, kalem] {
                                             if (d)
                                                 d->bekleyeniTekrarla(kalem);
                                         },
                                     .ipucu = g.tekrarIpucu},
                                    s);
        tekrar->setObjectName(QStringLiteral("bekleyen-tekrar"));
        y->addWidget(tekrar);
    }
    if (g.vazgec) {
        auto *vazgec = new TklSimgeDugme(
            kCarpi, QStringLiteral("Vazgeç"),
            [d, kalem] {
                if (d)
                    d->bekleyenidenVazgec(kalem);
            },
            std::nullopt, 12, s);
        vazgec->setObjectName(QStringLiteral("bekleyen-vazgec"));
        y->addWidget(vazgec);
    }
    return s;
}

// Brings the widgets in line with the controller in three steps: the strip, then the rows, then
// the layout order. Without a controller everything is released and the widget hides.
void TklBekleyenSatirlari::kur() {
    if (!denetci_) {
        for (Satir &s : satirlar_)
            birak(s.w);
        satirlar_.clear();
        birak(serit_.w);
        serit_ = {};
        hide();
        return;
    }
    // Asked once per pass so that the strip and all rows agree; an empty function counts as
    // unlocked.
    const bool kilitli = kilitli_ && kilitli_();
    TeklifEditorDenetcisi *d = denetci_;
    // A row is made again only when what it shows changed; the others are kept, so a notification
    // over many pending lines costs their order, not their widgets.
    const QString seritImza = d->topluDurdu() && !kilitli ? QString::number(d->siradakiSayisi()) : QString();
    // An empty signature means no strip: the bulk add is not paused, or the grid is locked.
    // Otherwise it is the queued count, so going from 7 to 6 replaces the strip while an unrelated
    // change leaves it alone.
    if (seritImza != serit_.imza || (!seritImza.isEmpty() && !serit_.w)) {
        birak(serit_.w);
        serit_ = {seritImza.isEmpty() ? nullptr : seritYap(d->siradakiSayisi()), seritImza};
    }
    QList<QWidget *> sira;
    if (serit_.w)
        sira << serit_.w;
    QHash<QString, Satir> yeni;
    for (const TklBekleyen &k : d->bekleyenKalemler()) {
        const TklBekleyenGorunum g = tklBekleyenGorunumu(*k, kilitli);
        // The object's address is part of the signature because the row's buttons hold that
        // object: a new one under the same niyet needs a new row even if it looks identical. The
        // separator keeps neighbouring fields apart, so "ab" with "c" does not match "a" with
        // "bc".
        const QString imza = QStringList{QString::number(quintptr(k.get())),
                                         g.tipEtiketi,
                                         g.durumMetni,
                                         QString::number(g.isaret.kod),
                                         QString::number(g.doner),
                                         QString::number(g.renk),
                                         QString::number(g.tekrar),
                                         g.tekrarIpucu,
                                         QString::number(g.vazgec),
                                         k->taslak.ad}
                                 .join(QChar(0x1f));
        // Taking the entry out of the old map is what marks it as still wanted; whatever remains
        // there after the loop belongs to lines no longer pending. A niyet not seen before yields
        // an empty Satir, whose null widget forces a build.
        Satir s = satirlar_.take(k->niyet);
        if (!s.w || s.imza != imza) {
            birak(s.w);
            s = {satirYap(k, g), imza};
        }
        sira << s.w;
        yeni.insert(k->niyet, s);
    }
    // Rows left over from the previous pass, whose lines the controller no longer lists.
    for (Satir &s : satirlar_)
        birak(s.w);
    satirlar_ = std::move(yeni);
    // The layout in the controller's order; the widgets stay where they are kept.
    bool ayni = dizi_->count() == sira.size();
    // Compares position by position: kept rows A, B against a wanted A, B, C differ in count, and
    // B, A differs at index 0. Either case leads to the layout being refilled.
    for (int i = 0; ayni && i < sira.size(); ++i)
        ayni = dizi_->itemAt(i)->widget() == sira[i];
    if (!ayni) {
        // Deleting a layout item does not delete its widget; the rows remain children of this
        // widget and are added again below.
        while (QLayoutItem *o = dizi_->takeAt(0))
            delete o;
        for (QWidget *w : sira)
            dizi_->addWidget(w);
    }
    setVisible(!sira.isEmpty());
}

// Accepts null, so callers need not check for a row that was never built. The widget leaves the
// layout at once, so kur's order comparison does not count it, and is hidden because its deletion
// waits for the event loop.
void TklBekleyenSatirlari::birak(QWidget *w) {
    if (!w)
        return;
    dizi_->removeWidget(w);
    w->hide();
    w->deleteLater();
}

} // namespace tarvix
