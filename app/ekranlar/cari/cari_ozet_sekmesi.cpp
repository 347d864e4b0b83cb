#include "app/core/duz_metin.h"
#include "app/ekranlar/cari/cari_ozet_sekmesi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/cari/cari_sekme_parcalari.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

QString s(const char *m) {
    return QString::fromUtf8(m);
}

constexpr double kSifirSiniri = 0.004;
// The minus of the components: U+2212, as typeset amounts have it.
const QString kEksi = QStringLiteral("\u2212 ");

QString para(double x) {
    return crSayi(x, 2) + u' ' + paraSimgesi(QStringLiteral("TRY"));
}

const QColor kKirmiziYazi(Tema::Palet::kirmizi700);
const QColor kYesilYazi(Tema::Palet::yesil700);

// A 9 px rounded colour square before a text in small grey type.
QWidget *lejant(const QColor &renk, const QString &metin, QWidget *ust = nullptr) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 4);
    auto *kare = new QLabel(w);
    kare->setFixedSize(9, 9);
    kare->setStyleSheet(QStringLiteral("background:%1;border-radius:2px;").arg(renk.name()));
    d->addWidget(kare);
    d->addWidget(cari_sekme::yazi(metin, 11.5, QFont::Normal, cari_sekme::kGri, w));
    return w;
}

QWidget *lejantlar(QWidget *ust = nullptr) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 12);
    d->addWidget(lejant(QColor(Tema::Palet::kirmizi400), s("Borç"), w));
    d->addWidget(lejant(QColor(Tema::Palet::yesil400), s("Alacak"), w));
    return w;
}

// The stacked bar of the ageing card; a segment's tooltip names its bucket.
class VadeCubugu : public QWidget {
public:
    VadeCubugu(QList<CariVadeDilimi> dilimler, QWidget *ust) : QWidget(ust), dilimler_(std::move(dilimler)) {
        setFixedHeight(12);
        setMouseTracking(true);
    }

protected:
    QList<QRectF> parcalar() const {
        int toplam = 0;
        for (const CariVadeDilimi &d : dilimler_)
            toplam += d.agirlik;
        QList<QRectF> sonuc;
        qreal x = 0;
        for (const CariVadeDilimi &d : dilimler_) {
            const qreal w = toplam > 0 ? width() * qreal(d.agirlik) / toplam : 0;
            sonuc << QRectF(x, 0, w, height());
            x += w;
        }
        return sonuc;
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath kalip;
        kalip.addRoundedRect(QRectF(rect()), 6, 6);
        p.setClipPath(kalip);
        p.fillRect(rect(), QColor(Tema::Palet::gri100));
        const QList<QRectF> r = parcalar();
        for (int i = 0; i < dilimler_.size(); ++i)
            p.fillRect(r[i], dilimler_[i].renk);
    }
    bool event(QEvent *olay) override {
        if (olay->type() == QEvent::ToolTip) {
            auto *y = static_cast<QHelpEvent *>(olay);
            const QList<QRectF> r = parcalar();
            for (int i = 0; i < r.size(); ++i)
                if (r[i].contains(y->pos())) {
                    QToolTip::showText(y->globalPos(),
                                       duzIpucu(dilimler_[i].etiket + s(": ") + para(dilimler_[i].tutar)),
                                       this);
                    return true;
                }
            QToolTip::hideText();
            olay->ignore();
            return true;
        }
        return QWidget::event(olay);
    }

private:
    QList<CariVadeDilimi> dilimler_;
};

// A row of label and amount with a rule under it, or the strong last row.
QWidget *tutarSatiri(const QString &etiket, const QString &tutar, const QColor &renk, bool son,
                     QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *dikey = dpxDikeyDuzen(w, 0);
    auto cizgi = [w](int h, QRgb renk) {
        auto *c = new QFrame(w);
        c->setFixedHeight(h);
        c->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(Tema::stilRengi(renk)));
        return c;
    };
    if (son)
        dikey->addWidget(cizgi(2, Tema::Palet::gri300));
    auto *satir = new QWidget(w);
    auto *h = dpxYatayDuzen(satir, -1, {0, 9, 0, 9});
    const int agirlik = son ? QFont::Bold : QFont::Normal;
    h->addWidget(
        cari_sekme::yazi(etiket, 13, agirlik, son ? cari_sekme::kKoyu : QColor(Tema::Palet::gri700), satir),
        1);
    QLabel *t = cari_sekme::yazi(tutar, 13, son ? QFont::Bold : QFont::DemiBold, renk, satir);
    t->setObjectName(s("cari-bilesen-tutari"));
    h->addWidget(t);
    dikey->addWidget(satir);
    if (!son)
        dikey->addWidget(cizgi(1, Tema::Palet::gri100));
    return w;
}

QWidget *kutuIcinde(QWidget *ic, QMargins m = QMargins(16, 12, 16, 12)) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 0, m);
    ic->setParent(w);
    d->addWidget(ic);
    return w;
}

// One of the last movements: kind and date on the left, amount and running balance on the right.
QWidget *sonHareket(const EkstreSatiri &r) {
    auto *w = new QWidget;
    auto *h = dpxYatayDuzen(w, 10);
    auto *sol = new QWidget(w);
    auto *sd = dpxDikeyDuzen(sol, 2);
    sd->addWidget(new cari_sekme::KisaYazi(r.tur, 13, QFont::DemiBold, cari_sekme::kKoyu, sol));
    QString alt = r.tarih.trimmed().isEmpty() ? s("—") : crTarih(r.tarih);
    if (!r.belgeNo.isEmpty())
        alt += s(" · ") + r.belgeNo;
    sd->addWidget(new cari_sekme::KisaYazi(alt, 12, QFont::Normal, cari_sekme::kGri, sol));
    h->addWidget(sol, 1);
    auto *sag = new QWidget(w);
    auto *rd = dpxDikeyDuzen(sag, 2);
    const bool borc = r.borc > 0;
    QLabel *t = cari_sekme::yazi(borc ? s("+ ") + para(r.borc) : kEksi + para(r.alacak), 13, QFont::Bold,
                                 borc ? kKirmiziYazi : kYesilYazi, sag);
    t->setAlignment(Qt::AlignRight);
    t->setObjectName(s("cari-son-hareket-tutari"));
    rd->addWidget(t);
    QLabel *b = cari_sekme::yazi(s("Bakiye ") + para(r.bakiye), 11.5, QFont::Normal, cari_sekme::kGri, sag);
    b->setAlignment(Qt::AlignRight);
    rd->addWidget(b);
    h->addWidget(sag);
    return new cari_sekme::ListeSatiri(w);
}

} // namespace

CariAylikGrafik::CariAylikGrafik(QList<CariAylik> aylar, double enYuksek, QWidget *ust)
    : QWidget(ust), aylar_(std::move(aylar)), enYuksek_(enYuksek) {
    setObjectName(s("cari-aylik-grafik"));
    setMinimumHeight(kAlan + 22);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CariAylikGrafik::ayarla(QList<CariAylik> aylar, double enYuksek) {
    if (aylar == aylar_ && enYuksek == enYuksek_)
        return;
    const bool boy = aylar.size() != aylar_.size();
    aylar_ = std::move(aylar);
    enYuksek_ = enYuksek;
    if (boy)
        updateGeometry();
    update();
}

QSize CariAylikGrafik::sizeHint() const {
    return {int(aylar_.size()) * 36, kAlan + 22};
}

QSize CariAylikGrafik::minimumSizeHint() const {
    return {int(aylar_.size()) * 12, kAlan + 22};
}

double CariAylikGrafik::cubukYuksekligi(double tutar, double enYuksek, double alan) {
    if (tutar <= 0 || enYuksek <= 0)
        return 0;
    return std::max(alan * 0.04, std::min(1.0, tutar / enYuksek) * alan);
}

QString CariAylikGrafik::ipucu(const CariAylik &ay) {
    return ay.etiket + s(" — Borç: ") + para(ay.borc) + s(" · Alacak: ") + para(ay.alacak);
}

int CariAylikGrafik::sutun(int x) const {
    if (aylar_.isEmpty() || x < 0 || x >= width())
        return -1;
    return std::min(int(aylar_.size()) - 1, int(qreal(x) * aylar_.size() / width()));
}

void CariAylikGrafik::paintEvent(QPaintEvent *) {
    if (aylar_.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal sw = qreal(width()) / aylar_.size();
    const qreal taban = kAlan;
    p.fillRect(QRectF(0, taban, width(), 1), QColor(Tema::Palet::gri200));
    const qreal cubukW = std::min<qreal>(14, std::max<qreal>(2, (sw - 3) / 2 - 4));
    auto cubuk = [&](qreal x, double tutar, const QColor &ust, const QColor &alt) {
        const double h = cubukYuksekligi(tutar, enYuksek_, kAlan);
        if (h <= 0)
            return;
        const QRectF r(x, taban - h, cubukW, h);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, ust);
        g.setColorAt(1, alt);
        QPainterPath yol;
        const qreal k = std::min<qreal>(4, std::min(cubukW / 2, h));
        // Rounded at the top only.
        yol.moveTo(r.left(), r.bottom());
        yol.lineTo(r.left(), r.top() + k);
        yol.quadTo(r.left(), r.top(), r.left() + k, r.top());
        yol.lineTo(r.right() - k, r.top());
        yol.quadTo(r.right(), r.top(), r.right(), r.top() + k);
        yol.lineTo(r.right(), r.bottom());
        yol.closeSubpath();
        p.fillPath(yol, g);
    };
    QFont f = dpxYazi(11, QFont::Normal);
    for (int i = 0; i < aylar_.size(); ++i) {
        const CariAylik &ay = aylar_[i];
        const qreal orta = sw * i + sw / 2;
        cubuk(orta - 1.5 - cubukW, ay.borc, QColor(Tema::Palet::kirmizi300), QColor(Tema::Palet::kirmizi500));
        cubuk(orta + 1.5, ay.alacak, QColor(Tema::Palet::yesil300), QColor(Tema::Palet::yesil500));
        // The label shrinks to fit its column.
        qreal boyut = 11;
        f = dpxYazi(boyut, QFont::Normal);
        while (boyut > 7 && QFontMetrics(f).horizontalAdvance(ay.etiket) > sw - 2) {
            boyut -= 0.5;
            f = dpxYazi(boyut, QFont::Normal);
        }
        p.setFont(f);
        p.setPen(QColor(Tema::Palet::gri400));
        p.drawText(QRectF(sw * i, taban + 4, sw, 16), Qt::AlignCenter, ay.etiket);
    }
}

bool CariAylikGrafik::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip) {
        auto *y = static_cast<QHelpEvent *>(olay);
        const int i = sutun(y->pos().x());
        if (i >= 0)
            QToolTip::showText(y->globalPos(), duzIpucu(ipucu(aylar_[i])), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(olay);
}

double CariVadeDagilimi::toplam(const CariYaslandirma &y) {
    return y.gelmemis + y.g1_30 + y.g31_60 + y.g61_90 + y.g90Ustu + y.tarihsiz;
}

QList<CariVadeDilimi> CariVadeDagilimi::dilimler(const CariYaslandirma &y) {
    const double t = toplam(y);
    const QList<CariVadeDilimi> hepsi{
        {s("Vadesi gelmemiş"), y.gelmemis, QColor(Tema::Palet::gok500)},
        {s("1–30 gün geçmiş"), y.g1_30, QColor(Tema::Palet::sari400)},
        {s("31–60 gün"), y.g31_60, QColor(Tema::Palet::turuncu400)},
        {s("61–90 gün"), y.g61_90, QColor(Tema::Palet::gul500)},
        {s("90+ gün"), y.g90Ustu, QColor(Tema::Palet::kirmizi700)},
        {s("Tarihsiz (açılış)"), y.tarihsiz, QColor(Tema::Palet::gri400)},
    };
    QList<CariVadeDilimi> sonuc;
    for (CariVadeDilimi d : hepsi) {
        if (d.tutar <= kSifirSiniri)
            continue;
        d.agirlik = t > 0 ? std::max(1, int(std::lround(d.tutar * 1000 / t))) : 1;
        sonuc << d;
    }
    return sonuc;
}

CariVadeDagilimi::CariVadeDagilimi(const CariYaslandirma &yas, QWidget *ust)
    : QWidget(ust), dilimler_(dilimler(yas)) {
    setObjectName(s("cari-vade-dagilimi"));
    auto *d = dpxDikeyDuzen(this, 10, {16, 14, 16, 14});
    d->addWidget(new VadeCubugu(dilimler_, this));
    auto *satirlar = new QWidget(this);
    auto *sd = dpxDikeyDuzen(satirlar, 0);
    for (int i = 0; i < dilimler_.size(); ++i) {
        const CariVadeDilimi &x = dilimler_[i];
        auto *satir = new QWidget(satirlar);
        auto *h = dpxYatayDuzen(satir, 8, {0, 7, 0, 7});
        auto *kare = new QLabel(satir);
        kare->setFixedSize(9, 9);
        kare->setStyleSheet(QStringLiteral("background:%1;border-radius:2px;").arg(x.renk.name()));
        h->addWidget(kare);
        h->addWidget(cari_sekme::yazi(x.etiket, 12.5, QFont::Normal, QColor(Tema::Palet::gri700), satir), 1);
        h->addWidget(cari_sekme::yazi(para(x.tutar), 12.5, QFont::Bold, cari_sekme::kKoyu, satir));
        sd->addWidget(satir);
        if (i + 1 < dilimler_.size()) {
            auto *c = new QFrame(satirlar);
            c->setFixedHeight(1);
            c->setStyleSheet(s("background:%1;border:none;").arg(Tema::stilRengi(Tema::Palet::gri100)));
            sd->addWidget(c);
        }
    }
    d->addWidget(satirlar);
    QLabel *n = cari_sekme::yazi(s("Tahsilatın en eski borcu kapattığı (FIFO) varsayımıyla hesaplanır."),
                                 11.5, QFont::Normal, QColor(Tema::Palet::gri400), this);
    n->setWordWrap(true);
    d->addWidget(n);
}

QList<std::pair<QString, QString>> CariOzetSekmesi::bilesenler(const CariBakiyeOzet &o) {
    return {{s("Açılış bakiyesi"), crPara(o.acilis)},
            {s("Satış faturaları"), s("+ ") + crPara(o.faturaBorc)},
            {s("Alış faturaları"), kEksi + crPara(o.faturaAlacak)},
            {s("Ödemeler / borç fişi"), s("+ ") + crPara(o.hareketBorc)},
            {s("Tahsilat / alacak fişi"), kEksi + crPara(o.hareketAlacak)},
            {s("Bakiye"), crPara(o.bakiye)}};
}

QString CariOzetSekmesi::vadeBasligi(const std::optional<CariSerit> &serit, const CariDetay &detay) {
    const qint64 n = serit && serit->yaslandirma.vadeGun >= 1 ? serit->yaslandirma.vadeGun : detay.vadeGun;
    return s("Vade ") + QString::number(n) + s(" gün");
}

namespace {

// A card's content place: what is in it is replaced as a whole, the card stays.
QWidget *govdeYeri() {
    auto *w = new QWidget;
    dpxDikeyDuzen(w, 0);
    return w;
}

void govdeKoy(QWidget *yer, QWidget *yeni) {
    QLayout *d = yer->layout();
    while (QLayoutItem *o = d->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    yeni->setParent(yer);
    d->addWidget(yeni);
    yeni->show();
}

// What the last movements card lists, to tell whether its rows changed.
QString sonHareketAnahtari(const CariOzetSekmesi::Ayar &a) {
    if (!a.ekstre)
        return a.ekstreHata ? s("hata") : s("yok");
    QString k = s("satir");
    for (int i = 0; i < std::min<qsizetype>(6, a.ekstre->satirlar.size()); ++i) {
        const EkstreSatiri &r = a.ekstre->satirlar[i];
        k += u'|' + r.kaynak + u'/' + QString::number(r.refId) + u'/' + r.tur + u'/' + r.tarih + u'/' +
             r.belgeNo + u'/' + QString::number(r.borc, 'f', 2) + u'/' + QString::number(r.alacak, 'f', 2) +
             u'/' + QString::number(r.bakiye, 'f', 2);
    }
    return k;
}

} // namespace

struct CariOzetSekmesi::Parcalar {
    QWidget *grafik = nullptr;
    QWidget *vade = nullptr;
    QWidget *son = nullptr;
    QWidget *bilesen = nullptr;
    QLabel *vadeBasligi = nullptr;
    // The chart shown and its line under it, while the chart is what the card holds.
    CariAylikGrafik *grafikCizimi = nullptr;
    QLabel *enYuksek = nullptr;
    std::optional<CariYaslandirma> yaslandirma;
    bool vadeHata = false;
    QString sonAnahtari;
    QList<QLabel *> tutarlar;
    QWidget *notKarti = nullptr;
    QLabel *notlar = nullptr;
    QVBoxLayout *dizi = nullptr;
    std::function<void()> ekstreAc;
};

CariOzetSekmesi::CariOzetSekmesi(Ayar a, QWidget *ust) : QWidget(ust), p_(std::make_unique<Parcalar>()) {
    namespace ik = cari_ikon_sekme;
    using cari_sekme::Kart;
    setObjectName(s("cari-ozet-sekmesi"));
    p_->dizi = dpxDikeyDuzen(this, 12);
    p_->grafik = govdeYeri();
    p_->vade = govdeYeri();
    p_->son = govdeYeri();
    p_->bilesen = govdeYeri();
    auto *k1 = new Kart(s("Son 12 Ay Hareketi"), ik::kGrafik, p_->grafik, std::nullopt, lejantlar());
    p_->vadeBasligi = cari_sekme::yazi(QString(), 12, QFont::Normal, cari_sekme::kGri);
    p_->vadeBasligi->setObjectName(s("cari-vade-basligi"));
    auto *k2 = new Kart(s("Vade Dağılımı"), ik::kKum, p_->vade, std::nullopt, p_->vadeBasligi);
    auto *tumu = new DpxBaglanti(s("Tüm ekstre ›"), [this] {
        if (p_->ekstreAc)
            p_->ekstreAc();
    });
    tumu->setObjectName(s("cari-tum-ekstre"));
    auto *k3 = new Kart(s("Son Hareketler"), ik::kListe, p_->son, std::nullopt, tumu);
    auto *k4 = new Kart(s("Bakiye Bileşenleri"), ik::kTerazi, p_->bilesen);
    p_->dizi->addWidget(new cari_sekme::Izgara({k1, k2, k3, k4}, this));
    p_->dizi->addStretch(1);
    p_->sonAnahtari = s("ilk");
    ayarla(std::move(a));
}

CariOzetSekmesi::~CariOzetSekmesi() = default;

void CariOzetSekmesi::ayarla(Ayar a) {
    namespace ik = cari_ikon_sekme;
    using cari_sekme::Kart;
    Parcalar &p = *p_;
    p.ekstreAc = std::move(a.ekstreAc);

    // Son 12 Ay Hareketi
    if (a.serit && a.serit->grafikEnYuksek() > 0 && p.grafikCizimi) {
        p.grafikCizimi->ayarla(a.serit->aylik, a.serit->grafikEnYuksek());
        p.enYuksek->setText(s("En yüksek ay: ") + para(a.serit->grafikEnYuksek()));
    } else {
        QWidget *grafik = nullptr;
        p.grafikCizimi = nullptr;
        p.enYuksek = nullptr;
        if (!a.serit) {
            grafik = cariDurumKarti(a.seritHata, {}, DpxDurumKarti::Cerceve::yok);
        } else if (a.serit->grafikEnYuksek() > 0) {
            auto *g = new QWidget;
            auto *gd = dpxDikeyDuzen(g, 8, {16, 14, 16, 12});
            p.grafikCizimi = new CariAylikGrafik(a.serit->aylik, a.serit->grafikEnYuksek(), g);
            gd->addWidget(p.grafikCizimi);
            p.enYuksek = cari_sekme::yazi(s("En yüksek ay: ") + para(a.serit->grafikEnYuksek()), 12,
                                          QFont::Normal, cari_sekme::kGri, g);
            gd->addWidget(p.enYuksek);
            grafik = g;
        } else {
            grafik = new DpxBos({.metin = s("Son 12 ayda bu cariye ait hareket yok.")});
        }
        govdeKoy(p.grafik, grafik);
    }

    // Vade Dağılımı
    p.vadeBasligi->setText(vadeBasligi(a.serit, a.detay));
    const std::optional<CariYaslandirma> yas =
        a.serit ? std::optional<CariYaslandirma>(a.serit->yaslandirma) : std::nullopt;
    const bool vadeHata = !a.serit && a.seritHata;
    if (!p.vade->layout()->count() || yas != p.yaslandirma || vadeHata != p.vadeHata) {
        QWidget *vade = nullptr;
        if (!a.serit)
            vade = cariDurumKarti(a.seritHata, {}, DpxDurumKarti::Cerceve::yok);
        else if (CariVadeDagilimi::toplam(a.serit->yaslandirma) > kSifirSiniri)
            vade = new CariVadeDagilimi(a.serit->yaslandirma);
        else
            vade = new DpxBos({.metin = s("Açık bakiye yok — yaşlandırılacak tutar bulunmuyor.")});
        govdeKoy(p.vade, vade);
        p.yaslandirma = yas;
        p.vadeHata = vadeHata;
    }

    // Son Hareketler
    if (const QString anahtar = sonHareketAnahtari(a); anahtar != p.sonAnahtari) {
        QWidget *son = nullptr;
        if (!a.ekstre) {
            son = cariDurumKarti(a.ekstreHata, {}, DpxDurumKarti::Cerceve::yok);
        } else if (!a.ekstre->satirlar.isEmpty()) {
            QList<QWidget *> satirlar;
            for (int i = 0; i < std::min<qsizetype>(6, a.ekstre->satirlar.size()); ++i)
                satirlar << sonHareket(a.ekstre->satirlar[i]);
            son = cari_sekme::satirListesi(satirlar);
        } else {
            son = new DpxBos({.metin = s("Henüz hareket yok.")});
        }
        govdeKoy(p.son, son);
        p.sonAnahtari = anahtar;
    }

    // Bakiye Bileşenleri
    const QList<std::pair<QString, QString>> satirlar =
        a.bakiyeOzet ? bilesenler(*a.bakiyeOzet) : QList<std::pair<QString, QString>>{};
    if (a.bakiyeOzet && !p.tutarlar.isEmpty() && p.tutarlar.size() == satirlar.size()) {
        for (int i = 0; i < satirlar.size(); ++i)
            p.tutarlar[i]->setText(satirlar[i].second);
    } else {
        p.tutarlar.clear();
        QWidget *bilesen = nullptr;
        if (!a.bakiyeOzet) {
            bilesen =
                cariDurumKarti(a.seritHata ? a.seritHata : a.ekstreHata, {}, DpxDurumKarti::Cerceve::yok);
        } else {
            auto *w = new QWidget;
            auto *d = dpxDikeyDuzen(w, 0);
            const QList<QColor> renkler{QColor(Tema::Palet::gri700),
                                        kKirmiziYazi,
                                        kYesilYazi,
                                        kKirmiziYazi,
                                        kYesilYazi,
                                        cari_sekme::kKoyu};
            for (int i = 0; i < satirlar.size(); ++i) {
                QWidget *satir = tutarSatiri(satirlar[i].first, satirlar[i].second, renkler.value(i),
                                             i + 1 == satirlar.size(), w);
                p.tutarlar << satir->findChild<QLabel *>(s("cari-bilesen-tutari"));
                d->addWidget(satir);
            }
            bilesen = kutuIcinde(w, QMargins(16, 4, 16, 8));
        }
        govdeKoy(p.bilesen, bilesen);
    }

    // Notlar
    const QString notlar = a.detay.notlar.trimmed().isEmpty() ? QString() : a.detay.notlar;
    if (notlar.isEmpty() && p.notKarti) {
        p.notKarti->hide();
        p.notKarti->deleteLater();
        p.notKarti = nullptr;
        p.notlar = nullptr;
    } else if (!notlar.isEmpty() && p.notlar) {
        p.notlar->setText(notlar);
    } else if (!notlar.isEmpty()) {
        p.notlar = cari_sekme::secilebilirYazi(notlar, 13, cari_sekme::kKoyu);
        p.notlar->setObjectName(s("cari-notlar"));
        p.notKarti = new Kart(s("Notlar"), ik::kNot, kutuIcinde(p.notlar), std::nullopt, nullptr, this);
        p.dizi->insertWidget(1, p.notKarti);
    }
}

} // namespace tarvix
