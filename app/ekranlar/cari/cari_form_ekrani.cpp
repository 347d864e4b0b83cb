#include "app/ekranlar/cari/cari_form_ekrani.h"

#include "app/ekranlar/cari/cari_form_denetleyici.h"
#include "app/kit/dpx_dugme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

CariFormEkrani::CariFormEkrani(Kapsayici &kapsayici, qint64 id, const QString &tip, QWidget *ust)
    : QWidget(ust), denetleyici_(new CariFormDenetleyici(kapsayici, id, tip, this, this)),
      baslik_(new QLabel(this)), durum_(new QLabel(this)), kisaIsim_(new QLineEdit(this)),
      kirli_(new QLabel(this)) {
    setObjectName(QStringLiteral("cari-form"));
    kisaIsim_->setObjectName(QStringLiteral("baslik"));
    kisaIsim_->setPlaceholderText(QStringLiteral("Örn: Acme A.Ş."));
    auto *vazgec = new DpxDugme({.etiket = QStringLiteral("Vazgeç"),
                                 .eylem =
                                     [this] {
                                         if (!denetleyici_->kaydediliyor())
                                             denetleyici_->vazgec();
                                     }},
                                this);
    vazgec->setObjectName(QStringLiteral("cari-form-vazgec"));
    auto *kaydet = new DpxDugme({.etiket = denetleyici_->yeni() ? QStringLiteral("Cari Ekle")
                                                                : QStringLiteral("Değişiklikleri Kaydet"),
                                 .birincil = true,
                                 .eylem = [this] { denetleyici_->kaydet(); },
                                 .ipucu = QStringLiteral("Ctrl+S")},
                                this);
    kaydet->setObjectName(QStringLiteral("cari-form-kaydet"));

    auto *alt = new QHBoxLayout;
    alt->addWidget(kirli_, 1);
    alt->addWidget(vazgec);
    alt->addWidget(kaydet);
    auto *sutun = new QVBoxLayout(this);
    sutun->addWidget(baslik_);
    sutun->addWidget(durum_);
    sutun->addWidget(kisaIsim_);
    sutun->addStretch(1);
    sutun->addLayout(alt);

    connect(kisaIsim_, &QLineEdit::textEdited, this, [this](const QString &metin) {
        denetleyici_->degerleriAyarla(denetleyici_->degerler().metinle(QStringLiteral("baslik"), metin));
    });
    auto *kisayol = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    kisayol->setContext(Qt::WidgetWithChildrenShortcut);
    connect(kisayol, &QShortcut::activated, this, [this] { denetleyici_->kaydet(); });

    connect(denetleyici_, &CariFormDenetleyici::degisti, this, &CariFormEkrani::ciz);
    connect(denetleyici_, &CariFormDenetleyici::kirliDegisti, this, &CariFormEkrani::ciz);
    connect(denetleyici_, &CariFormDenetleyici::degerlerDegisti, this, &CariFormEkrani::degerleriGoster);
    degerleriGoster();
    ciz();
}

CariFormEkrani::~CariFormEkrani() = default;

void CariFormEkrani::degerleriGoster() {
    const QString metin = denetleyici_->degerler().baslik;
    if (kisaIsim_->text() != metin)
        kisaIsim_->setText(metin);
}

void CariFormEkrani::ciz() {
    const CariFormDenetleyici &d = *denetleyici_;
    baslik_->setText(d.yeni() ? QStringLiteral("Yeni Cari") : QStringLiteral("Cariyi Düzenle"));
    if (!d.dolduruldu())
        durum_->setText(d.yuklemeHatasi().value_or(QStringLiteral("Yükleniyor…")));
    else
        durum_->setText(d.formMesaji().value_or(d.sorguMetni()));
    kisaIsim_->setEnabled(d.dolduruldu());
    kirli_->setText(d.kirli() ? QStringLiteral("Kaydedilmemiş değişiklikler var. Kaydetmek için Ctrl+S.")
                              : QStringLiteral("Değişiklik yok."));
}

} // namespace tarvix
