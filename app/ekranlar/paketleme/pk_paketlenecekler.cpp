#include "app/ekranlar/paketleme/pk_paketlenecekler.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/tekrar_musteri.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_hata_metni.h"
#include "app/ekranlar/paketleme/pk_parcalar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_kisalan_etiket.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QCoro::Task<MusteriGecmisi> hazirGecmis(MusteriGecmisi g) {
    co_return g;
}

// The shared window shows what() of a failure: the packing error's own text goes there.
QCoro::Task<MusteriGecmisi> gecmisOku(PaketlemeIstemci *istemci, QString kanal, QString siparisNo) {
    std::exception_ptr hata;
    try {
        co_return co_await istemci->musteriGecmisi(kanal, siparisNo);
    } catch (...) {
        hata = std::current_exception();
    }
    throw std::runtime_error(pkHataMetni(hata).toStdString());
}

QLabel *yazi(const QString &m, int piksel, QRgb renk, QWidget *ust, QFont::Weight agirlik = QFont::Normal) {
    return dpxPikselEtiketi(m, piksel, agirlik, renk, ust);
}

// One line cut to its width with an ellipsis.
QLabel *kisaEtiket(QString m, QWidget *ust) {
    auto *l = dpxKisalanPikselEtiketi(std::move(m), 13, QFont::Bold, gri900, ust);
    l->setMinimumWidth(30);
    return l;
}

// A row: a click chooses the order unless a package is open; the badge and the label button
// inside it take their own clicks.
class Satir : public QWidget {
public:
    Satir(std::function<void()> sec, std::function<bool()> mesgul, QWidget *ust)
        : QWidget(ust), sec_(std::move(sec)), mesgul_(std::move(mesgul)) {
        setAttribute(Qt::WA_StyledBackground);
        setObjectName(QStringLiteral("pkPaketlenecek"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() != Qt::LeftButton || !rect().contains(olay->position().toPoint()))
            return;
        if (mesgul_ && mesgul_())
            return;
        if (sec_)
            sec_();
    }
    void enterEvent(QEnterEvent *olay) override {
        QWidget::enterEvent(olay);
        setCursor(mesgul_ && mesgul_() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }

private:
    std::function<void()> sec_;
    std::function<bool()> mesgul_;
};

DpxPill *pill(const QString &m, QRgb arka, QRgb yazi, QWidget *ust) {
    return new DpxPill(m, QColor(arka), QColor(yazi), {}, ust);
}

} // namespace

QString pkKargoKisaAdi(const QString &firma) {
    static const QRegularExpression son(QStringLiteral("\\s*Marketplace$"),
                                        QRegularExpression::CaseInsensitiveOption);
    return QString(firma).remove(son);
}

QCoro::Task<> musteriGecmisiAc(QWidget *baglam, PaketlemeIstemci &istemci, QString kanal, QString siparisNo,
                               std::optional<MusteriGecmisi> hazir) {
    MusteriGecmisiYukleyici yukleyici;
    if (hazir)
        yukleyici = [g = *hazir] {
            return hazirGecmis(g);
        };
    else
        yukleyici = [i = &istemci, kanal, siparisNo] {
            return gecmisOku(i, kanal, siparisNo);
        };
    co_await musteriGecmisiPenceresi(baglam, std::move(yukleyici));
}

PaketleneceklerKarti::PaketleneceklerKarti(PaketleneceklerGirdisi girdi, QWidget *ust)
    : QWidget(ust), girdi_(std::move(girdi)) {
    setObjectName(QStringLiteral("pkPaketlenecekler"));
    auto *dis = dpxDikeyDuzen(this);
    auto *yenile = new QToolButton;
    yenile->setObjectName(QStringLiteral("pkPaketlenecekYenile"));
    yenile->setText(QStringLiteral("⟳"));
    yenile->setToolTip(QStringLiteral("Yenile"));
    yenile->setAutoRaise(true);
    yenile->setFocusPolicy(Qt::NoFocus);
    connect(yenile, &QToolButton::clicked, this, &PaketleneceklerKarti::yukle);
    auto *govde = new QWidget;
    govde_ = dpxDikeyDuzen(govde, -1, {14, 2, 14, 14});
    auto *basligi =
        new DpxKartBasligi(Ikon{0xF466}, QColor(mavi600), QStringLiteral("Paketlenecekler"), {}, yenile);
    baslik_ = basligi->findChild<QLabel *>();
    dis->addWidget(new DpxKart(basligi, govde));
    zamanlayici_.setInterval(girdi_.aralik);
    connect(&zamanlayici_, &QTimer::timeout, this, &PaketleneceklerKarti::tik);
    kur();
}

QString PaketleneceklerKarti::baslik() const {
    return liste_ ? QStringLiteral("Paketlenecekler · ") + QString::number(liste_->toplam)
                  : QStringLiteral("Paketlenecekler");
}

void PaketleneceklerKarti::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (!ilk_)
        return;
    ilk_ = false;
    zamanlayici_.start();
    yukle();
}

void PaketleneceklerKarti::mesgulAyarla(bool mesgul) {
    const bool bitti = mesgul_ && !mesgul;
    mesgul_ = mesgul;
    if (bitti && !ilk_)
        yukle();
}

void PaketleneceklerKarti::anahtarAyarla(qint64 anahtar) {
    const bool degisti = anahtar_ && *anahtar_ != anahtar;
    anahtar_ = anahtar;
    if (degisti && !ilk_)
        yukle();
}

void PaketleneceklerKarti::tik() {
    // A tick while a package is open is skipped, not postponed: its end loads anyway.
    if (!mesgul_)
        yukle();
}

void PaketleneceklerKarti::yukle() {
    if (yukleniyor_)
        return;
    yukleniyor_ = true;
    yukleIs(this, &girdi_.istemci);
}

QCoro::Task<> PaketleneceklerKarti::yukleIs(QPointer<PaketleneceklerKarti> ben, PaketlemeIstemci *istemci) {
    std::optional<PaketlenecekListesi> yeni;
    QString hata;
    try {
        yeni = co_await istemci->paketlenecekler();
    } catch (...) {
        hata = pkHataMetni(std::current_exception());
    }
    if (!ben)
        co_return;
    ben->yukleniyor_ = false;
    if (yeni) {
        ben->liste_ = std::move(yeni);
        ben->hata_.clear();
    } else {
        ben->hata_ = hata;
    }
    ben->kur();
}

void PaketleneceklerKarti::kur() {
    if (baslik_)
        baslik_->setText(baslik());
    if (icerik_) {
        govde_->removeWidget(icerik_);
        icerik_->deleteLater();
    }
    auto *icerik = new QWidget;
    auto *d = dpxDikeyDuzen(icerik, 6);
    if (!liste_ && !hata_.isEmpty()) {
        QLabel *l = yazi(hata_, 12, kirmizi600, icerik);
        l->setObjectName(QStringLiteral("pkPaketlenecekHata"));
        l->setWordWrap(true);
        d->addWidget(l);
    } else if (!liste_) {
        auto *b = dpxMesgulCizgisi(4, icerik);
        d->addWidget(b);
    } else if (liste_->ogeler.isEmpty()) {
        d->addWidget(new DpxBos(Ikon{0xF466}, QStringLiteral("Paketlenecek sipariş yok."), icerik));
    } else {
        auto *alan = dpxDikeyKaydirma(icerik);
        auto *liste = new QWidget;
        auto *ld = dpxDikeyDuzen(liste, 6);
        for (const Paketlenecek &p : liste_->ogeler)
            ld->addWidget(satir(p));
        ld->addStretch();
        alan->setWidget(liste);
        alan->setMaximumHeight(520);
        alan->setMinimumHeight(std::min(520, liste->sizeHint().height()));
        d->addWidget(alan);
    }
    icerik_ = icerik;
    govde_->addWidget(icerik);
}

QWidget *PaketleneceklerKarti::satir(const Paketlenecek &p) {
    auto *s = new Satir(
        [this, no = p.siparisNo] {
            if (girdi_.sec)
                girdi_.sec(no);
        },
        [this] { return mesgul_; }, nullptr);
    QRgb arka = beyaz, kenar = gri200;
    double kalinlik = 1;
    if (p.yurtDisi) {
        arka = turkuaz50;
        kenar = turkuaz400;
        kalinlik = 1.5;
    } else if (p.yarim()) {
        arka = amber50;
        kenar = amber200;
    } else if (p.sorunlu()) {
        arka = kirmizi50;
        kenar = kirmizi200;
    }
    s->setStyleSheet(QStringLiteral("#pkPaketlenecek{background:%1;border:%3px solid %2;border-radius:10px;}")
                         .arg(QColor(arka).name(), QColor(kenar).name())
                         .arg(kalinlik));
    auto *yatay = dpxYatayDuzen(s, 8, {8, 8, 8, 8});

    auto *resimler = new QHBoxLayout;
    resimler->setSpacing(3);
    const int boyut = p.gorseller.size() >= 2 ? 28 : 44;
    if (p.gorseller.isEmpty())
        resimler->addWidget(new PkKucukGorsel(QString(), 44, girdi_.gorseller, s));
    for (const QString &g : p.gorseller)
        resimler->addWidget(new PkKucukGorsel(g, boyut, girdi_.gorseller, s));
    const qint64 fazla = p.kalemSayisi - p.gorseller.size();
    if (fazla > 0) {
        QLabel *f = yazi(QStringLiteral("+") + QString::number(fazla), 11, gri500, s, QFont::Bold);
        f->setObjectName(QStringLiteral("pkFazlaKalem"));
        resimler->addWidget(f);
    }
    yatay->addLayout(resimler);

    auto *orta = new QVBoxLayout;
    orta->setSpacing(4);
    auto *ilk = new QHBoxLayout;
    ilk->setSpacing(6);
    ilk->addWidget(kisaEtiket(p.alici.isEmpty() ? QStringLiteral("Alıcı bilgisi yok") : p.alici, s), 1);
    if (!p.kargoFirma.isEmpty()) {
        auto *kargo = new PkKargoRozeti(pkKargoKisaAdi(p.kargoFirma), true, false, s);
        kargo->setToolTip(p.kargoFirma);
        kargo->setMaximumWidth(130);
        ilk->addWidget(kargo);
    }
    orta->addLayout(ilk);
    // The second line wraps: a narrow column must not push the label button out of sight.
    auto *ikinciAlan = new QWidget(s);
    ikinciAlan->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *ikinci = new SarmaliDuzen(6, 4, false, ikinciAlan);
    ikinci->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    ikinci->addWidget(
        pill(p.kanalAdi.isEmpty() ? p.pazaryeri : p.kanalAdi, pkKanalRengi(p.pazaryeri).rgb(), beyaz, s));
    ikinci->addWidget(yazi(QStringLiteral("#") + p.siparisNo, 11, gri500, s));
    if (p.adetToplam >= 2)
        ikinci->addWidget(yazi(QString::number(p.adetToplam) + QStringLiteral(" adet"), 11, gri600, s));
    if (p.yurtDisi)
        ikinci->addWidget(pill(p.yurtDisiUlke.isEmpty() ? QStringLiteral("YURT DIŞI")
                                                        : QStringLiteral("YURT DIŞI · ") + p.yurtDisiUlke,
                               turkuaz600, beyaz, s));
    if (p.hediyePaketi)
        ikinci->addWidget(pill(QStringLiteral("HEDİYE"), erguvan50, erguvan700, s));
    if (p.yarim())
        ikinci->addWidget(pill(QStringLiteral("YARIM"), amber100, amber800, s));
    if (p.sorunlu())
        ikinci->addWidget(pill(QStringLiteral("SORUNLU"), kirmizi100, kirmizi700, s));
    if (p.tekrarSayisi > 0) {
        auto *rozet = new TekrarMusteriRozeti(
            p.tekrarSayisi,
            [this, kanal = p.pazaryeri, no = p.siparisNo] {
                musteriGecmisiAc(window(), girdi_.istemci, kanal, no);
            },
            s);
        ikinci->addWidget(rozet);
    }
    orta->addWidget(ikinciAlan);
    yatay->addLayout(orta, 1);
    yatay->addWidget(new PkEtiketDugmesi(girdi_.oturum, p.pazaryeri, p.siparisNo, s));
    return s;
}

OkutulanTekrarRozeti::OkutulanTekrarRozeti(PaketlemeIstemci &istemci, QString kanal, QString siparisNo,
                                           QWidget *ust)
    : QWidget(ust), istemci_(istemci), kanal_(std::move(kanal)), siparisNo_(std::move(siparisNo)) {
    setObjectName(QStringLiteral("pkOkutulanTekrar"));
    dpxYatayDuzen(this);
}

bool OkutulanTekrarRozeti::rozetVar() const {
    return rozet_ != nullptr;
}

void OkutulanTekrarRozeti::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (istendi_)
        return;
    istendi_ = true;
    oku(this, &istemci_, kanal_, siparisNo_, ++kusak_);
}

void OkutulanTekrarRozeti::siparisAyarla(const QString &kanal, const QString &siparisNo) {
    if (kanal == kanal_ && siparisNo == siparisNo_)
        return;
    kanal_ = kanal;
    siparisNo_ = siparisNo;
    gecmis_.reset();
    kur();
    istendi_ = isVisible();
    // A later answer for the old order is dropped by its generation.
    ++kusak_;
    if (istendi_)
        oku(this, &istemci_, kanal_, siparisNo_, kusak_);
}

QCoro::Task<> OkutulanTekrarRozeti::oku(QPointer<OkutulanTekrarRozeti> ben, PaketlemeIstemci *istemci,
                                        QString kanal, QString siparisNo, quint64 kusak) {
    std::optional<MusteriGecmisi> g;
    try {
        g = co_await istemci->musteriGecmisi(kanal, siparisNo);
    } catch (...) {
        // No badge and no message: the history is a hint, not part of packing.
    }
    if (!ben || ben->kusak_ != kusak || !g)
        co_return;
    ben->gecmis_ = std::move(g);
    ben->kur();
}

void OkutulanTekrarRozeti::kur() {
    delete rozet_;
    rozet_ = nullptr;
    if (!gecmis_ || !gecmis_->acik || gecmis_->toplam <= 0)
        return;
    rozet_ = new TekrarMusteriRozeti(
        gecmis_->toplam,
        [this] {
            if (gecmis_)
                musteriGecmisiAc(window(), istemci_, kanal_, siparisNo_, gecmis_);
        },
        this);
    layout()->addWidget(rozet_);
}

} // namespace tarvix
