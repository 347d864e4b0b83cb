#include "app/ekranlar/teklif/izgara/tkl_bekleyen_satirlari.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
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
    g.tekrar = g.vazgec = !kilitli;
    return g;
}

QString tklTopluSeritMetni(int siradaki) {
    return QStringLiteral("Toplu ekleme durdu: %1 satır sırada bekliyor (gönderilmedi).").arg(siradaki);
}

TklBekleyenSatirlari::TklBekleyenSatirlari(TeklifEditorDenetcisi *denetci, std::function<bool()> kilitli,
                                           QWidget *ust)
    : QWidget(ust), denetci_(denetci), kilitli_(std::move(kilitli)) {
    setObjectName(QStringLiteral("tk-bekleyen-satirlar"));
    dizi_ = new QVBoxLayout(this);
    dizi_->setContentsMargins(0, 0, 0, 0);
    dizi_->setSpacing(0);
    if (denetci_)
        connect(denetci_, &TeklifEditorDenetcisi::degisti, this, &TklBekleyenSatirlari::yenile);
    kur();
}

void TklBekleyenSatirlari::yenile() {
    // A row's own button may have caused the change: its row goes on the next turn, not inside
    // its click.
    if (bekliyor_)
        return;
    bekliyor_ = true;
    QTimer::singleShot(0, this, [this] {
        bekliyor_ = false;
        kur();
    });
}

void TklBekleyenSatirlari::kur() {
    while (QLayoutItem *o = dizi_->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    if (!denetci_) {
        hide();
        return;
    }
    const bool kilitli = kilitli_ && kilitli_();
    QPointer<TeklifEditorDenetcisi> d = denetci_;
    if (d->topluDurdu() && !kilitli) {
        QWidget *s = seritSatiri(this, "toplu-durdu");
        auto *y = new QHBoxLayout(s);
        y->setContentsMargins(12, 0, 12, 0);
        y->setSpacing(10);
        y->addWidget(new IkonEtiketi(kDur, 13, QColor::fromRgba(Tema::Palet::amber800), s));
        QLabel *m = dpxDuzEtiket(tklTopluSeritMetni(d->siradakiSayisi()), s);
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
        auto *birak = new DpxDugme({.etiket = QStringLiteral("Kalanlardan vazgeç"),
                                    .eylem =
                                        [d] {
                                            if (d)
                                                d->siradakilerdenVazgec();
                                        }},
                                   s);
        birak->setObjectName(QStringLiteral("toplu-vazgec"));
        y->addWidget(birak);
        dizi_->addWidget(s);
    }
    for (const TklBekleyen &k : d->bekleyenKalemler()) {
        const TklBekleyenGorunum g = tklBekleyenGorunumu(*k, kilitli);
        QWidget *s = seritSatiri(this, "bekleyen");
        s->setObjectName(QStringLiteral("bekleyen-") + k->niyet);
        auto *y = new QHBoxLayout(s);
        y->setContentsMargins(0, 0, 12, 0);
        y->setSpacing(0);
        QWidget *isaret = g.doner ? static_cast<QWidget *>(new DpxDonenSimge(12, g.renk, s))
                                  : new IkonEtiketi(g.isaret, 13, QColor::fromRgba(g.renk), s);
        auto *isaretKutusu = new QWidget(s);
        isaretKutusu->setFixedWidth(60);
        auto *ik = new QHBoxLayout(isaretKutusu);
        ik->setContentsMargins(0, 0, 0, 0);
        ik->addWidget(isaret, 0, Qt::AlignCenter);
        isaret->setParent(isaretKutusu);
        y->addWidget(isaretKutusu);
        QLabel *tip = dpxDuzEtiket(g.tipEtiketi, s);
        tip->setFixedWidth(88);
        y->addWidget(tip);
        QLabel *ad = dpxDuzEtiket(k->taslak.ad, s);
        ad->setFixedWidth(260);
        ad->setFont(dpxYazi(13, QFont::DemiBold));
        ad->setText(ad->fontMetrics().elidedText(k->taslak.ad, Qt::ElideRight, 252));
        y->addWidget(ad);
        QLabel *durum = dpxDuzEtiket(g.durumMetni, s);
        durum->setObjectName(QStringLiteral("bekleyen-durum"));
        durum->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(g.renk)));
        durum->setMinimumWidth(40);
        // A long server message is cut by the row; the whole of it is the tooltip (shown as text).
        durum->setToolTip(g.durumMetni);
        durum->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        y->addWidget(durum, 1);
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
        dizi_->addWidget(s);
    }
    setVisible(dizi_->count() > 0);
}

} // namespace tarvix
