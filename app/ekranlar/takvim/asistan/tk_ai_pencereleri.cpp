#include "app/ekranlar/takvim/asistan/tk_ai_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/gun_basligi.h"
#include "app/ekranlar/takvim/asistan/tk_ai_parcalari.h"
#include "app/ekranlar/takvim/etkinlik_detay_penceresi.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The new-date window's day box: the chosen day as a heading; a click opens the date picker.
class GunKutusu : public QWidget {
public:
    GunKutusu(QDate secili, QDate enErken, QWidget *ust) : QWidget(ust), secili_(secili), enErken_(enErken) {
        setObjectName(QStringLiteral("aiYeniTarihKutusu"));
        setFixedHeight(38);
        setCursor(Qt::PointingHandCursor);
        auto *h = dpxYatayDuzen(this, 8, {12, 0, 12, 0});
        h->addWidget(new IkonEtiketi(Ikon{0xf073, IkonStili::Cizgi}, 13, QColor::fromRgba(P::gri500), this));
        yazi_ = tkAiEtiket(gunBasligi(secili_), 13, QFont::Medium, P::gri900, this);
        yazi_->setObjectName(QStringLiteral("aiSeciliGun"));
        h->addWidget(yazi_, 1);
        h->addWidget(new IkonEtiketi(Ikon{0xf078}, 11, QColor::fromRgba(P::gri400), this));
    }
    QDate secili() const { return secili_; }
    void ayarla(const QDate &g) {
        secili_ = g;
        yazi_->setText(gunBasligi(g));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(P::gri300), 1));
        p.setBrush(QColor::fromRgba(P::beyaz));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            sor(QPointer<GunKutusu>(this), secili_, enErken_);
    }

private:
    static QCoro::Task<> sor(QPointer<GunKutusu> ben, QDate baslangic, QDate enErken) {
        DpxTarihSorusu soru{.baslangic = baslangic,
                            .enAz = enErken,
                            .enFazla = tkAiSonTarih(enErken),
                            .yardim = QStringLiteral("Yeni bitiş tarihi")};
        const std::optional<QDate> g = co_await dpxTarihSor(ben, std::move(soru));
        if (ben && g && g->isValid())
            ben->ayarla(*g);
    }

    QDate secili_;
    QDate enErken_;
    QLabel *yazi_;
};

// One conflicting event: an amber bar, the title and its day and time; with an id, a chevron,
// a light ground under the pointer and a click that opens the event.
class CakismaSatiri : public QWidget {
public:
    CakismaSatiri(const TkEtkinlik &e, std::function<void()> ac, QWidget *ust)
        : QWidget(ust), ac_(e.id() > 0 ? std::move(ac) : std::function<void()>()) {
        setObjectName(QStringLiteral("aiCakismaSatiri"));
        auto *h = dpxYatayDuzen(this, 10, {8, 7, 10, 7});
        auto *cubuk = new QWidget(this);
        cubuk->setAttribute(Qt::WA_StyledBackground);
        cubuk->setFixedSize(4, 30);
        cubuk->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 2px;").arg(Tema::stilRengi(P::amber600)));
        h->addWidget(cubuk);
        auto *v = new QVBoxLayout;
        v->setSpacing(1);
        const QString baslik = e.baslik().trimmed();
        v->addWidget(tkAiEtiket(baslik.isEmpty() ? QStringLiteral("(başlıksız etkinlik)") : baslik, 13,
                                QFont::Bold, P::gri900, this));
        v->addWidget(tkAiEtiket(tkEtkinlikTarihMetni(e) + QStringLiteral(" · ") + tkEtkinlikSaatMetni(e), 12,
                                QFont::Normal, P::gri500, this));
        h->addLayout(v, 1);
        if (ac_) {
            setCursor(Qt::PointingHandCursor);
            h->addWidget(new IkonEtiketi(Ikon{0xf054}, 11, QColor::fromRgba(P::gri400), this));
        }
    }

protected:
    void paintEvent(QPaintEvent *) override {
        if (!uzerinde_)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(P::gri50));
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    void enterEvent(QEnterEvent *) override {
        uzerinde_ = bool(ac_);
        update();
    }
    void leaveEvent(QEvent *) override {
        uzerinde_ = false;
        update();
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        if (ac_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            ac_();
    }

private:
    std::function<void()> ac_;
    bool uzerinde_ = false;
};

QCoro::Task<> detayAc(QPointer<QWidget> baglam, Kapsayici *oturum, qint64 id) {
    if (!baglam)
        co_return;
    co_await etkinlikDetayPenceresi(baglam, *oturum, id);
}

} // namespace

QDate tkAiSonTarih(const QDate &enErken) {
    return QDate(enErken.year() + 5, 12, 31);
}

QCoro::Task<std::optional<QDate>> tkAiYeniTarihPenceresi(QWidget *baglam, QString gorevAdi,
                                                         QString mevcutBitis, QDate enErken) {
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("aiYeniTarih"));
    auto *v = dpxDikeyDuzen(govde, 10);
    // Our own markup around the escaped title.
    auto *cumle = new QLabel(
        QStringLiteral("<b>%1</b> için yeni bitiş tarihi seçin.").arg(gorevAdi.toHtmlEscaped()), govde);
    cumle->setTextFormat(Qt::RichText);
    cumle->setFont(dpxYazi(13));
    cumle->setWordWrap(true);
    v->addWidget(cumle);
    if (!mevcutBitis.trimmed().isEmpty())
        v->addWidget(tkAiEtiket(QStringLiteral("Mevcut bitiş: ") + tkTarih(mevcutBitis.trimmed()), 12.5,
                                QFont::Normal, P::gri600, govde));
    v->addWidget(tkAiEtiket(QStringLiteral("Yeni bitiş tarihi"), 12, QFont::DemiBold, P::gri700, govde));
    auto *kutu = new GunKutusu(enErken, enErken, govde);
    v->addWidget(kutu);
    v->addWidget(tkAiEtiket(QStringLiteral("En erken ") + enErken.toString(QStringLiteral("dd.MM.yyyy")) +
                                QStringLiteral(". Görevin hatırlatmaları değişmez."),
                            11.5, QFont::Normal, P::gri500, govde));
    QPointer<GunKutusu> k(kutu);
    auto *pencere = new DpxPencere({.baslik = QStringLiteral("Yeni Tarih Belirle"),
                                    .govde = govde,
                                    .enFazlaGenislik = 430,
                                    .birincilEylem =
                                        [k, enErken] {
                                            if (k && k->secili() >= enErken)
                                                dpxDiyalogKapat(k, k->secili());
                                        },
                                    .birincilEtiket = QStringLiteral("Tarihi güncelle"),
                                    .kapatIstendi = {}});
    pencere->setObjectName(QStringLiteral("aiYeniTarihPenceresi"));
    DpxDiyalogAyari ayar;
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, ayar);
    if (!sonuc.isValid() || !sonuc.toDate().isValid())
        co_return std::nullopt;
    co_return sonuc.toDate();
}

QCoro::Task<> tkAiCakismaPenceresi(QWidget *baglam, Kapsayici &oturum, QList<TkEtkinlik> etkinlikler) {
    auto *kutu = new QWidget;
    kutu->setObjectName(QStringLiteral("aiCakismaPenceresi"));
    kutu->setAttribute(Qt::WA_StyledBackground);
    kutu->setStyleSheet(QStringLiteral("#aiCakismaPenceresi { background: %1; border-radius: 16px; }")
                            .arg(Tema::stilRengi(P::beyaz)));
    kutu->setMaximumWidth(460);
    kutu->setMinimumWidth(360);
    auto *v = dpxDikeyDuzen(kutu, 10, {20, 16, 20, 16});
    auto *bas = new QHBoxLayout;
    bas->setSpacing(8);
    bas->addWidget(new IkonEtiketi(Ikon{0xf071}, 15, QColor::fromRgba(P::amber600), kutu));
    bas->addWidget(tkAiEtiket(QStringLiteral("Çakışan Etkinlikler"), 15, QFont::Bold, P::gri900, kutu), 1);
    auto *kapat = new DpxDugme({.simge = Ikon{0xf00d},
                                .eylem = [kutu] { dpxDiyalogKapat(kutu); },
                                .ipucu = QStringLiteral("Kapat"),
                                .ic = {8, 5, 8, 5}},
                               kutu);
    kapat->setObjectName(QStringLiteral("aiCakismaKapat"));
    bas->addWidget(kapat);
    v->addLayout(bas);

    auto *kaydirma = dpxDikeyKaydirma(kutu);
    auto *liste = new QWidget;
    auto *lv = dpxDikeyDuzen(liste, 4);
    if (etkinlikler.isEmpty()) {
        auto *yok = tkAiEtiket(
            QStringLiteral("Çakışan etkinlikler artık görüntülenemiyor (silinmiş ya da size kapalı "
                           "olabilir)."),
            12.5, QFont::Normal, P::gri500, liste);
        yok->setObjectName(QStringLiteral("aiCakismaYok"));
        yok->setAlignment(Qt::AlignCenter);
        yok->setWordWrap(true);
        lv->addWidget(yok);
    } else {
        lv->addWidget(tkAiEtiket(QStringLiteral("Ayrıntı için etkinliğe tıklayın."), 12, QFont::Normal,
                                 P::gri500, liste));
        QPointer<QWidget> b(kutu);
        Kapsayici *o = &oturum;
        for (const TkEtkinlik &e : etkinlikler) {
            const qint64 id = e.id();
            lv->addWidget(new CakismaSatiri(
                e, [b, o, id] { detayAc(b, o, id); }, liste));
        }
    }
    lv->addStretch(1);
    kaydirma->setWidget(liste);
    kaydirma->setMaximumHeight(360);
    kaydirma->setMinimumHeight(std::min(360, liste->sizeHint().height()));
    v->addWidget(kaydirma, 1);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    auto *tamam = new DpxDugme({.etiket = QStringLiteral("Tamam"),
                                .birincil = true,
                                .eylem =
                                    [kutu] {
                                        dpxDiyalogKapat(kutu);
                                    }},
                               kutu);
    tamam->setObjectName(QStringLiteral("aiCakismaTamam"));
    alt->addWidget(tamam);
    v->addLayout(alt);
    DpxDiyalogAyari ayar;
    co_await dpxDiyalogAc(baglam, kutu, ayar);
}

} // namespace tarvix
