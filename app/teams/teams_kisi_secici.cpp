/*
 * Lets the user pick people from a searchable list of check boxes, either in the bare picker or in
 * a dialog around it. The picker writes ids straight into a list owned by its creator and calls
 * secimDegisti after each tick; KisiSecDialog lends it secili_ and refreshes the confirm button
 * from that call. kisiSec removes the excluded contacts, opens the dialog and turns its result
 * into an optional list. Searching rebuilds the rows but leaves the chosen ids alone.
 */
#include "app/teams/teams_kisi_secici.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/ikon_etiketi.h"
#include "app/teams/teams_ogeler.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix::teams {

namespace {

constexpr Ikon kBosGrup{0xf0c0};
constexpr Ikon kAramaSimgesi{0xf002};

// The bordered box the list stands in.
class ListeCercevesi : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The half-pixel inset keeps the one-pixel stroke inside the widget: at a width of 100 the
    // path runs from 0.5 to 99.5, so the stroke covers exactly the first and last pixel columns.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor::fromRgba(Tema::Palet::gri200));
        p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

} // namespace

TeamsKisiSecici::TeamsKisiSecici(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    // The picker keeps only the pointer, so the list must outlive it.
    Q_ASSERT(ayar_.secili);
    auto *d = dpxDikeyDuzen(this, 8);
    DpxGirdi::Ayar girdi;
    girdi.metin = ayar_.sorgu;
    girdi.onEk = new IkonEtiketi(kAramaSimgesi, 13, QColor::fromRgba(Tema::Palet::gri400));
    girdi.degisti = [this](const QString &metin) {
        ayar_.sorgu = metin;
        if (ayar_.sorguDegisti)
            ayar_.sorguDegisti(metin);
        ciz();
    };
    arama_ = new DpxGirdi(girdi, this);
    arama_->setObjectName(QStringLiteral("kisiAra"));
    d->addWidget(arama_);

    kutu_ = new ListeCercevesi(this);
    // The one-pixel margin keeps the scroll area from covering the border ListeCercevesi paints.
    auto *kd = dpxDikeyDuzen(kutu_, -1, {1, 1, 1, 1});
    auto *kaydirma = dpxKaydirmaAlani(kutu_);
    kaydirma->setObjectName(QStringLiteral("kisiListesi"));
    auto *icerik = new QWidget;
    // The list is white, as the bordered box around it.
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: %1; border: none; }"
                                           " QScrollArea > QWidget > QWidget { background: %1; }")
                                .arg(Tema::stilRengi(Tema::Palet::beyaz)));
    kutuDizisi_ = dpxDikeyDuzen(icerik, 0, {8, 4, 8, 4});
    kaydirma->setWidget(icerik);
    kd->addWidget(kaydirma);
    d->addWidget(kutu_, 1);
    ciz();
}

// Keeps the contacts' order. The query is trimmed and lowered, so " AB " finds "Cab"; a blank one
// returns everybody. Name and address are searched as one text joined by a space.
QList<TeamsContact> TeamsKisiSecici::suz(const QList<TeamsContact> &kisiler, const QString &sorgu) {
    const QString aranan = sorgu.trimmed().toLower();
    if (aranan.isEmpty())
        return kisiler;
    QList<TeamsContact> sonuc;
    for (const TeamsContact &k : kisiler) {
        if ((k.fullName() + QLatin1Char(' ') + k.email).toLower().contains(aranan))
            sonuc.append(k);
    }
    return sonuc;
}

QList<qint64> TeamsKisiSecici::gosterilenler() const {
    return gosterilenler_;
}

// Rebuilds all the rows from the query and the chosen ids. The search field lies outside
// kutuDizisi_, so it survives a rebuild started by its own callback. The count covers chosen
// people the filter hides, so it can exceed the ticked rows on screen.
void TeamsKisiSecici::ciz() {
    arama_->setIpucu(QStringLiteral("Kişi ara… (%1 seçili)").arg(ayar_.secili->size()));
    // Stretches are items without a widget; deleting their null pointer does nothing.
    while (QLayoutItem *oge = kutuDizisi_->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    gosterilenler_.clear();
    const QList<TeamsContact> gosterilen = suz(ayar_.kisiler, ayar_.sorgu);
    QWidget *icerik = kutuDizisi_->parentWidget();
    if (gosterilen.isEmpty()) {
        // The stretches above and below centre the notice; gosterilenler_ stays empty.
        kutuDizisi_->addStretch(1);
        kutuDizisi_->addWidget(new TeamsBos(kBosGrup, QStringLiteral("Kişi yok."), icerik));
        kutuDizisi_->addStretch(1);
        return;
    }
    for (const TeamsContact &k : gosterilen) {
        gosterilenler_.append(k.id);
        auto *satir = new QWidget(icerik);
        satir->setObjectName(QStringLiteral("kisi_%1").arg(k.id));
        auto *s = dpxYatayDuzen(satir, 8, {0, 4, 0, 4});
        // A contact without a name is shown by its address, in the label and the avatar alike.
        const QString ad = k.fullName().isEmpty() ? k.email : k.fullName();
        const qint64 id = k.id;
        auto *kutu = new DpxOnayKutusu(
            ayar_.secili->contains(id), ad, k.email,
            [this, id](bool secildi) {
                // The check keeps each id in the list once, in the order of ticking.
                if (secildi && !ayar_.secili->contains(id))
                    ayar_.secili->append(id);
                else if (!secildi)
                    ayar_.secili->removeAll(id);
                // Only the hint is refreshed: calling ciz here would delete the check box whose
                // callback is still running.
                arama_->setIpucu(QStringLiteral("Kişi ara… (%1 seçili)").arg(ayar_.secili->size()));
                if (ayar_.secimDegisti)
                    ayar_.secimDegisti();
            },
            satir);
        kutu->setObjectName(QStringLiteral("sec"));
        s->addWidget(kutu, 1);
        s->addWidget(new TeamsAvatar(ad, id, false, 28, std::nullopt, satir));
        kutuDizisi_->addWidget(satir);
    }
    kutuDizisi_->addStretch(1);
}

KisiSecDialog::KisiSecDialog(QList<TeamsContact> kisiler, const QString &baslik, QString onayEtiketi,
                             QWidget *ust)
    : MesajKutusu(468, ust), onayEtiketi_(std::move(onayEtiketi)) {
    setObjectName(QStringLiteral("kisiSecDialog"));
    QVBoxLayout *d = dizi();
    d->addWidget(baslikEtiketi(baslik, Qt::AlignLeft, this));
    d->addSpacing(12);
    TeamsKisiSecici::Ayar ayar;
    ayar.kisiler = std::move(kisiler);
    // Shared, not copied: the dialog reads the same list the check boxes change.
    ayar.secili = &secili_;
    ayar.secimDegisti = [this] {
        onayiYenile();
    };
    secici_ = new TeamsKisiSecici(std::move(ayar), this);
    secici_->setFixedSize(420, 420);
    d->addWidget(secici_);
    ilkOdak(secici_->arama()->alan());
    d->addSpacing(16);

    auto *satir = dpxYatayDuzen(nullptr, 8);
    satir->addStretch(1);
    DpxDugme *vazgec = vazgecDugmesi(this);
    satir->addWidget(vazgec);
    // The label is empty here because onayiYenile, called at the end, fills it in.
    onay_ = new DpxDugme({.etiket = QString(),
                          .birincil = true,
                          .eylem =
                              [this] {
                                  // With this check the button never closes the dialog with an
                                  // empty list.
                                  if (secili_.isEmpty())
                                      return;
                                  dpxDiyalogKapat(this, QVariant::fromValue(secili_));
                              }},
                         this);
    onay_->setObjectName(QStringLiteral("onay"));
    satir->addWidget(onay_);
    d->addLayout(satir);
    onayiYenile();
}

// With the label "Ekle" and two people chosen the button reads "Ekle (2)"; at zero it is disabled.
void KisiSecDialog::onayiYenile() {
    onay_->setEtiket(QStringLiteral("%1 (%2)").arg(onayEtiketi_).arg(secili_.size()));
    onay_->setEnabled(!secili_.isEmpty());
}

QCoro::Task<std::optional<QList<qint64>>> kisiSec(QWidget *baglam, QString baslik, QSet<qint64> haric,
                                                  QList<TeamsContact> kisiler) {
    QList<TeamsContact> kalan;
    // Exclusion goes by id and happens before the dialog exists, so excluded people can be neither
    // found nor counted.
    for (const TeamsContact &k : std::as_const(kisiler)) {
        if (!haric.contains(k.id))
            kalan.append(k);
    }
    auto *kutu = new KisiSecDialog(std::move(kalan), baslik, QStringLiteral("Ekle"));
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu);
    // A dialog closed without confirming yields no id list, which becomes nullopt here.
    if (!sonuc.canConvert<QList<qint64>>() || !sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.value<QList<qint64>>();
}

} // namespace tarvix::teams
