#include "app/ekranlar/satis_emri/se_liste_temeli.h"

#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/satis_emri/satis_emri_istemci.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_tablo.h"

#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

SeListeTemeli::SeListeTemeli(Kapsayici &kapsayici, QString sekme, QList<Sekme> sekmeler, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), sekme_(std::move(sekme)), tanim_(std::move(sekmeler)) {}

void SeListeTemeli::kur(QWidget *baslik) {
    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    const DepoSayfasi sayfa = depoSayfasiKur(this, kok);
    sayfa.baslikYeri->layout()->addWidget(baslik);
    // The card carries the read's line itself, under the chips.
    sayfa.ilerleme->hide();

    QVBoxLayout *govde = nullptr;
    QWidget *kart = seKart(govde, sayfa.sayfa);
    QPointer<SeListeTemeli> ben(this);
    sekmeler_ = new SeSekmeler(sekme_, sekmeListesi(), [ben](const QString &anahtar) {
        if (ben)
            ben->sekmeSec(anahtar);
    });
    govde->addWidget(sekmeler_);
    ilerleme_ = new QProgressBar;
    ilerleme_->setRange(0, 0);
    ilerleme_->setTextVisible(false);
    ilerleme_->setFixedHeight(2);
    ilerleme_->setStyleSheet(sayfa.ilerleme->styleSheet());
    govde->addWidget(ilerleme_);
    icerikYeri_ = new QWidget;
    auto *yer = new QVBoxLayout(icerikYeri_);
    yer->setContentsMargins(0, 0, 0, 0);
    govde->addWidget(icerikYeri_);
    sayfa.icerik->addWidget(kart);
    sayfa.icerik->addStretch(1);

    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &SeListeTemeli::yukle);
    yukle();
}

QList<SeSekmeler::Sekme> SeListeTemeli::sekmeListesi() const {
    QList<SeSekmeler::Sekme> l;
    for (const Sekme &s : tanim_)
        l.append({s.anahtar, s.baslik, liste_ ? liste_->say(s.durumlar) : 0});
    return l;
}

void SeListeTemeli::sekmeSec(const QString &anahtar) {
    sekme_ = anahtar;
    yukle();
}

void SeListeTemeli::yukle() {
    const int nesil = ++nesil_;
    yukleniyor_ = true;
    hata_.clear();
    ciz();
    okuVeGoster(nesil);
}

QCoro::Task<> SeListeTemeli::okuVeGoster(int nesil) {
    QPointer<SeListeTemeli> ben(this);
    std::exception_ptr hata;
    std::optional<SatisEmriListesi> gelen;
    try {
        gelen = co_await oku(satisEmriIstemciProvider(kapsayici_), sekme_);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben || nesil != nesil_)
        co_return;
    if (gelen)
        liste_ = std::move(gelen);
    else
        hata_ = seHataMetni(hata);
    yukleniyor_ = false;
    ciz();
}

void SeListeTemeli::ciz() {
    if (!sekmeler_)
        return;
    sekmeler_->ayarla(sekme_, sekmeListesi());
    ilerleme_->setVisible(yukleniyor_);
    if (icerik_) {
        icerik_->hide();
        icerik_->deleteLater();
    }
    icerik_ = nullptr;
    tablo_ = nullptr;
    QPointer<SeListeTemeli> ben(this);
    if (!hata_.isEmpty()) {
        icerik_ = seHataKutusu(hata_, [ben] {
            if (ben)
                ben->yukle();
        });
    } else if (liste_ && liste_->emirler.isEmpty()) {
        icerik_ = new DpxBos(Ikon{0xf01c}, bosMetni());
        icerik_->setObjectName(QStringLiteral("se-bos"));
    } else if (liste_) {
        tablo_ = new DpxTablo(sutunlar(), tabloGenisligi());
        tablo_->setObjectName(QStringLiteral("se-tablo"));
        QList<DpxSatir> satirlar;
        for (const SatisEmri &e : liste_->emirler)
            satirlar.append(satir(e));
        tablo_->satirlariAyarla(std::move(satirlar));
        icerik_ = tablo_;
    }
    if (icerik_)
        icerikYeri_->layout()->addWidget(icerik_);
}

} // namespace tarvix
