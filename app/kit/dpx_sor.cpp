/*
 * Asks for one line of text in a modal-style box and hands the answer back to a coroutine. Enter
 * and the answer button both go through onayla, which either shows the error and keeps the box
 * open or closes it with the trimmed text. dpxSor waits for the box's result and tells an answer
 * from a cancelled box by the result's type.
 */
#include "dpx_sor.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/kutu_dugmesi.h"
#include "app/kit/mesaj_kutusu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tarvix {

namespace {

class DpxSorKutusu : public MesajKutusu {
public:
    DpxSorKutusu(const QString &baslik, const QString &ipucu, const DpxSorAyari &ayar)
        // An empty text would show an empty error box: the default stands in for it.
        : MesajKutusu(400), bosHata_(ayar.bosHata.isEmpty() ? DpxSorAyari().bosHata : ayar.bosHata),
          bosGecer_(ayar.bosGecer) {
        setObjectName(QStringLiteral("dpxSorKutusu"));
        QVBoxLayout *d = dizi();
        d->addWidget(baslikEtiketi(baslik, Qt::AlignLeft, this));
        if (!ayar.metin.isEmpty()) {
            d->addSpacing(6);
            d->addWidget(aciklamaEtiketi(ayar.metin, Qt::AlignLeft, this));
        }
        d->addSpacing(14);
        DpxGirdi::Ayar girdiAyari;
        girdiAyari.ipucu = ipucu;
        girdiAyari.metin = ayar.ilkMetin;
        // Typing takes the error away, so it does not stand beside an answer that is being
        // corrected.
        girdiAyari.degisti = [this](const QString &) {
            hatayiGizle();
        };
        girdiAyari.enter = [this] {
            onayla();
        };
        girdi_ = new DpxGirdi(girdiAyari, this);
        girdi_->setObjectName(QStringLiteral("cevap"));
        // Zero or less leaves the field's own limit untouched.
        if (ayar.enFazla > 0)
            girdi_->alan()->setMaxLength(ayar.enFazla);
        d->addWidget(girdi_);
        ilkOdak(girdi_->alan());

        hata_ = new QLabel(this);
        hata_->setObjectName(QStringLiteral("hata"));
        // The message comes from the caller; as plain text, its angle brackets are shown and not
        // read as markup.
        hata_->setTextFormat(Qt::PlainText);
        hata_->setWordWrap(true);
        hata_->setFont(dpxYazi(12));
        hata_->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid %3; "
                                            "border-radius: 8px; padding: 6px 10px;")
                                 .arg(Tema::stilRengi(Tema::Palet::kirmizi800),
                                      Tema::stilRengi(Tema::Palet::kirmizi50),
                                      Tema::stilRengi(Tema::Palet::kirmizi200)));
        hata_->hide();
        d->addSpacing(6);
        d->addWidget(hata_);
        d->addSpacing(16);

        auto *satir = dpxYatayDuzen(nullptr, 8);
        satir->addStretch(1);
        auto *vazgec = new KutuDugmesi({QStringLiteral("Vazgeç"), QColor()}, this);
        vazgec->setObjectName(QStringLiteral("vazgec"));
        // Closes without an answer, which dpxSor gives back as no value.
        connect(vazgec, &QAbstractButton::clicked, this, [this] { dpxDiyalogKapat(this); });
        satir->addWidget(vazgec);
        auto *kaydet = new KutuDugmesi(
            {ayar.dugme.isEmpty() ? QStringLiteral("Kaydet") : ayar.dugme, QColor(Tema::Palet::mavi600)},
            this);
        kaydet->setObjectName(QStringLiteral("kaydet"));
        connect(kaydet, &QAbstractButton::clicked, this, [this] { onayla(); });
        satir->addWidget(kaydet);
        d->addLayout(satir);
    }

private:
    // Trimming comes before the check, so "  Ali " is answered as "Ali" and three spaces count as
    // blank. With bosGecer_ set, a blank answer closes the box with an empty string.
    void onayla() {
        const QString cevap = girdi_->metin().trimmed();
        if (cevap.isEmpty() && !bosGecer_) {
            hata_->setText(bosHata_);
            hata_->show();
            return;
        }
        dpxDiyalogKapat(this, cevap);
    }

    void hatayiGizle() {
        if (!hata_->isHidden())
            hata_->hide();
    }

    QString bosHata_;
    bool bosGecer_ = false;
    DpxGirdi *girdi_ = nullptr;
    QLabel *hata_ = nullptr;
};

} // namespace

// The texts and settings are taken by value: a coroutine keeps its parameters in its frame, while
// references could dangle once it is suspended.
QCoro::Task<std::optional<QString>> dpxSor(QWidget *baglam, QString baslik, QString ipucu, DpxSorAyari ayar) {
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, new DpxSorKutusu(baslik, ipucu, ayar));
    // The type is tested, not the text: an accepted blank answer is still a QString and comes back
    // as an empty text, whereas a box closed without an answer gives no value.
    if (sonuc.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return sonuc.toString();
}

} // namespace tarvix
