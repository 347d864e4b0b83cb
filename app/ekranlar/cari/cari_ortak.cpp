#include "app/ekranlar/cari/cari_ortak.h"

#include "app/core/metin.h"
#include "app/ekranlar/cari/cari_bicim.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/sarmali_duzen.h"

#include <QAction>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <cstdlib>

namespace tarvix {

namespace {

const QColor kVurgu(0x25, 0x63, 0xEB);
const QColor kGri(0x64, 0x74, 0x8B);
const QColor kKoyu(0x0F, 0x17, 0x2A);

QLabel *etiket(const QString &metin, qreal boyut, int agirlik, const QColor &renk, QWidget *ust = nullptr) {
    auto *l = new QLabel(metin, ust);
    QFont f = l->font();
    f.setPixelSize(qRound(boyut));
    f.setWeight(QFont::Weight(agirlik));
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, renk);
    l->setPalette(p);
    return l;
}

// A painted button that tracks the mouse: the page and tab buttons.
class UzerindeDugmesi : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void enterEvent(QEnterEvent *) override {
        uzerinde_ = true;
        update();
    }
    void leaveEvent(QEvent *) override {
        uzerinde_ = false;
        update();
    }
    bool uzerinde_ = false;
};

class SayfaDugmesi : public UzerindeDugmesi {
public:
    SayfaDugmesi(QString metin, Ikon ikon, bool secili, std::function<void()> basildi, QWidget *ust)
        : UzerindeDugmesi(ust), ikon_(ikon), secili_(secili), basildi_(std::move(basildi)) {
        setText(metin);
        setEnabled(secili_ || basildi_);
        setCursor(basildi_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setFocusPolicy(Qt::TabFocus);
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (basildi_)
                basildi_();
        });
    }
    QSize sizeHint() const override {
        QFont f = font();
        f.setPixelSize(13);
        f.setWeight(QFont::DemiBold);
        return {std::max(30, QFontMetrics(f).horizontalAdvance(text()) + 16), 30};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor zemin = Qt::white, kenar(0xE2, 0xE8, 0xF0), yazi(0x33, 0x41, 0x55);
        if (secili_) {
            zemin = kenar = kVurgu;
            yazi = Qt::white;
        } else if (!basildi_) {
            yazi = QColor(0xCB, 0xD5, 0xE1);
        } else if (uzerinde_) {
            zemin = QColor(0xF1, 0xF5, 0xF9);
            yazi = kKoyu;
        }
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(kenar);
        p.setBrush(zemin);
        p.drawRoundedRect(r, 7, 7);
        if (!text().isEmpty()) {
            QFont f = font();
            f.setPixelSize(13);
            f.setWeight(QFont::DemiBold);
            p.setFont(f);
            p.setPen(yazi);
            p.drawText(r, Qt::AlignCenter, text());
        } else {
            ikonCiz(p, r, ikon_, 12, yazi);
        }
    }

private:
    Ikon ikon_;
    bool secili_;
    std::function<void()> basildi_;
};

class SekmeDugmesi : public UzerindeDugmesi {
public:
    SekmeDugmesi(CariSekme sekme, bool secili, std::function<void()> basildi, QWidget *ust)
        : UzerindeDugmesi(ust), sekme_(std::move(sekme)), secili_(secili) {
        setText(sekme_.etiket);
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this, std::move(basildi));
    }
    QSize sizeHint() const override {
        int g = 16 + 18 + yaziOlcusu().horizontalAdvance(sekme_.etiket) + 16;
        if (sekme_.rozet)
            g += rozetGenisligi(*sekme_.rozet) + 6;
        if (sekme_.hataSayisi > 0)
            g += rozetGenisligi(QString::number(sekme_.hataSayisi)) + 6;
        return {g, 42};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor renk = secili_ ? kVurgu : uzerinde_ ? kKoyu : kGri;
        qreal x = 16;
        ikonCiz(p, QRectF(x, 0, 14, height() - 2), sekme_.ikon, 12, renk);
        x += 20;
        QFont f = font();
        f.setPixelSize(13);
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(renk);
        const int w = QFontMetrics(f).horizontalAdvance(sekme_.etiket);
        p.drawText(QRectF(x, 0, w + 2, height() - 2), Qt::AlignVCenter | Qt::AlignLeft, sekme_.etiket);
        x += w + 6;
        auto rozet = [&](const QString &metin, const QColor &zemin, const QColor &yazi) {
            const qreal rw = rozetGenisligi(metin);
            const QRectF r(x, (height() - 18) / 2.0, rw, 18);
            p.setPen(Qt::NoPen);
            p.setBrush(zemin);
            p.drawRoundedRect(r, 9, 9);
            QFont k = f;
            k.setPixelSize(11);
            k.setWeight(QFont::Bold);
            p.setFont(k);
            p.setPen(yazi);
            p.drawText(r, Qt::AlignCenter, metin);
            x += rw + 6;
        };
        if (sekme_.rozet)
            rozet(*sekme_.rozet, secili_ ? QColor(0xEF, 0xF6, 0xFF) : QColor(0xF1, 0xF5, 0xF9),
                  secili_ ? kVurgu : kGri);
        if (sekme_.hataSayisi > 0)
            rozet(QString::number(sekme_.hataSayisi), QColor(0xDC, 0x26, 0x26), Qt::white);
        if (secili_) {
            p.setPen(Qt::NoPen);
            p.setBrush(kVurgu);
            p.drawRect(QRectF(0, height() - 2, width(), 2));
        }
    }

private:
    QFontMetrics yaziOlcusu() const {
        QFont f = font();
        f.setPixelSize(13);
        f.setWeight(QFont::DemiBold);
        return QFontMetrics(f);
    }
    int rozetGenisligi(const QString &metin) const {
        QFont f = font();
        f.setPixelSize(11);
        f.setWeight(QFont::Bold);
        return std::max(18, QFontMetrics(f).horizontalAdvance(metin) + 12);
    }

    CariSekme sekme_;
    bool secili_;
};

} // namespace

std::pair<QColor, QColor> cariTipRenkleri(const QString &tip) {
    const QString t = cariTipNormal(tip);
    if (t == QStringLiteral("tedarikci"))
        return {QColor(0xF5, 0xF3, 0xFF), QColor(0x6D, 0x28, 0xD9)};
    if (t == QStringLiteral("her_ikisi"))
        return {QColor(0xEC, 0xFE, 0xFF), QColor(0x0E, 0x74, 0x90)};
    return {QColor(0xEF, 0xF6, 0xFF), QColor(0x1D, 0x4E, 0xD8)};
}

std::pair<QColor, QColor> cariAvatarRenkleri(qint64 tohum) {
    static const std::pair<QRgb, QRgb> kCiftler[8] = {
        {0xEEF2FF, 0x4F46E5}, {0xECFEFF, 0x0E7490}, {0xFEF3C7, 0xB45309}, {0xFCE7F3, 0xBE185D},
        {0xDCFCE7, 0x15803D}, {0xEDE9FE, 0x6D28D9}, {0xFFEDD5, 0xC2410C}, {0xE0F2FE, 0x0369A1},
    };
    // Unsigned so that the most negative id has a magnitude too.
    const quint64 buyukluk = tohum < 0 ? quint64(0) - quint64(tohum) : quint64(tohum);
    const auto &c = kCiftler[buyukluk % 8];
    return {QColor::fromRgb(c.first), QColor::fromRgb(c.second)};
}

DpxPill::Veri CariRozet::veri(const QString &metin, const QColor &arka, const QColor &yazi) {
    return {metin, arka, yazi, Ikon{}};
}

DpxPill::Veri CariRozet::tip(const QString &tip) {
    const auto [arka, yazi] = cariTipRenkleri(tip);
    return veri(cariTipEtiketi(tip), arka, yazi);
}

DpxPill::Veri CariRozet::durum(bool aktif) {
    return aktif ? veri(QStringLiteral("Aktif"), QColor(0xF0, 0xFD, 0xF4), QColor(0x15, 0x80, 0x3D))
                 : veri(QStringLiteral("Pasif"), QColor(0xF1, 0xF5, 0xF9), QColor(0x64, 0x74, 0x8B));
}

DpxPill::Veri PasifFaturaRozeti::veri(qint64 adet) {
    const QString metin = QString::number(adet) + QStringLiteral(" yeni fatura");
    return {metin, QColor(0xFF, 0xF7, 0xED), QColor(0xC2, 0x41, 0x0C), cari_ikon::kFatura};
}

QString PasifFaturaRozeti::ipucu(qint64 adet) {
    return QStringLiteral("Bu cari pasif olduğu hâlde son 30 günde ") + QString::number(adet) +
           QStringLiteral(" fatura VKN eşleşmesiyle bağlandı.\nPasif cariye fatura bağlanmaya devam eder.");
}

void cariAvatarCiz(QPainter &ressam, const QRectF &alan, const QString &ad, qint64 tohum) {
    const auto [arka, yazi] = cariAvatarRenkleri(tohum);
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(arka);
    ressam.drawRoundedRect(alan, alan.width() * 0.3, alan.width() * 0.3);
    QFont f = ressam.font();
    f.setPixelSize(std::max(1, qRound(alan.width() * 0.36)));
    f.setWeight(QFont::Bold);
    ressam.setFont(f);
    ressam.setPen(yazi);
    ressam.drawText(alan, Qt::AlignCenter, cari::basHarfler(ad));
    ressam.restore();
}

CariAvatar::CariAvatar(QString ad, qint64 tohum, int boyut, QWidget *ust)
    : QWidget(ust), ad_(std::move(ad)), tohum_(tohum) {
    setFixedSize(boyut, boyut);
}

void CariAvatar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    cariAvatarCiz(p, QRectF(rect()), ad_, tohum_);
}

CariBaslik::CariBaslik(const QString &baslik, const QString &altBaslik, Ikon ikon, std::function<void()> geri,
                       QList<QWidget *> eylemler, QWidget *ust)
    : DpxKart(nullptr, new QWidget, QMargins(), ust) {
    QWidget *g = govde();
    auto *dizi = new SarmaliDuzen(12, 10, true, g);
    dizi->setContentsMargins(18, 14, 18, 14);
    dizi->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);

    auto *sol = new QWidget(g);
    auto *solDizi = new QHBoxLayout(sol);
    solDizi->setContentsMargins(0, 0, 0, 0);
    solDizi->setSpacing(12);
    if (geri) {
        auto *d = new DpxDugme({.simge = cari_ikon::kGeri,
                                .eylem = geri,
                                .ipucu = QStringLiteral("Geri"),
                                .ic = QMargins(9, 7, 9, 7)},
                               sol);
        solDizi->addWidget(d);
    }
    auto *karo = new QLabel(sol);
    karo->setFixedSize(40, 40);
    karo->setAlignment(Qt::AlignCenter);
    karo->setFont(ikonYaziTipi(ikon.stil, 17));
    karo->setText(tarvix::ikon(ikon.kod));
    karo->setStyleSheet(QStringLiteral("background:#EFF6FF;color:#2563EB;border-radius:10px;"));
    solDizi->addWidget(karo);
    auto *yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(etiket(baslik, 20, QFont::Bold, kKoyu));
    yazilar->addWidget(etiket(altBaslik, 12.5, QFont::Normal, kGri));
    solDizi->addLayout(yazilar);
    dizi->addWidget(sol);

    if (!eylemler.isEmpty()) {
        auto *sag = new QWidget(g);
        auto *sagDizi = new SarmaliDuzen(8, 8, false, sag);
        sagDizi->setContentsMargins(0, 0, 0, 0);
        for (QWidget *e : eylemler) {
            e->setParent(sag);
            sagDizi->addWidget(e);
        }
        dizi->addWidget(sag);
    }
}

CariDurumKarti::CariDurumKarti(std::exception_ptr hata, std::function<void()> tekrarDene, QWidget *ust)
    : DpxKart(nullptr, new QWidget, QMargins(), ust) {
    auto *dizi = new QVBoxLayout(govde());
    dizi->setContentsMargins(24, 32, 24, 32);
    dizi->setSpacing(12);
    dizi->setAlignment(Qt::AlignCenter);
    if (!hata) {
        auto *bar = new QProgressBar(govde());
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedSize(120, 4);
        bar->setObjectName(QStringLiteral("cari-yukleniyor"));
        dizi->addWidget(bar, 0, Qt::AlignCenter);
        return;
    }
    auto *yazi = etiket(cariHataMetni(hata), 13.5, QFont::Medium, QColor(0xDC, 0x26, 0x26), govde());
    yazi->setObjectName(QStringLiteral("cari-hata-metni"));
    yazi->setAlignment(Qt::AlignCenter);
    yazi->setWordWrap(true);
    dizi->addWidget(yazi);
    if (tekrarDene)
        dizi->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                      .simge = cari_ikon::kYenile,
                                      .eylem = std::move(tekrarDene)},
                                     govde()),
                        0, Qt::AlignCenter);
}

CariUyari::CariUyari(const QString &metin, Ikon ikon, QWidget *baglanti, bool tehlike, QWidget *ust)
    : QWidget(ust), metin_(metin), tehlike_(tehlike) {
    const QColor yazi = tehlike ? QColor(0xB9, 0x1C, 0x1C) : QColor(0x92, 0x40, 0x0E);
    auto *dizi = new QHBoxLayout(this);
    dizi->setContentsMargins(12, 9, 12, 9);
    dizi->setSpacing(10);
    auto *simge = etiket(tarvix::ikon(ikon.kod), 13, QFont::Normal, yazi, this);
    simge->setFont(ikonYaziTipi(ikon.stil, 13));
    dizi->addWidget(simge);
    auto *l = etiket(metin, 13, QFont::Medium, yazi, this);
    l->setWordWrap(true);
    dizi->addWidget(l, 1);
    if (baglanti) {
        baglanti->setParent(this);
        dizi->addWidget(baglanti);
    }
}

void CariUyari::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(tehlike_ ? QColor(0xFE, 0xCA, 0xCA) : QColor(0xFD, 0xE6, 0x8A));
    p.setBrush(tehlike_ ? QColor(0xFE, 0xF2, 0xF2) : QColor(0xFF, 0xFB, 0xEB));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

CariSekmeSeridi::CariSekmeSeridi(QList<CariSekme> sekmeler, int secili, std::function<void(int)> secildi,
                                 QWidget *ust)
    : QWidget(ust) {
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);
    auto *kaydirma = new QScrollArea(this);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFixedHeight(44);
    auto *satir = new QWidget;
    auto *dizi = new QHBoxLayout(satir);
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->setSpacing(2);
    for (int i = 0; i < sekmeler.size(); ++i) {
        auto *d = new SekmeDugmesi(
            sekmeler[i], i == secili,
            [secildi, i] {
                if (secildi)
                    secildi(i);
            },
            satir);
        dugmeler_ << d;
        dizi->addWidget(d);
    }
    dizi->addStretch(1);
    kaydirma->setWidget(satir);
    dis->addWidget(kaydirma);
    auto *cizgi = new QFrame(this);
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background:#E2E8F0;"));
    dis->addWidget(cizgi);
}

QList<std::optional<int>> CariSayfalama::pencere(int sayfa, int n) {
    QList<std::optional<int>> sonuc;
    int onceki = 0;
    for (int i = 1; i <= n; ++i) {
        if (i != 1 && i != n && std::abs(i - sayfa) > 2)
            continue;
        if (onceki && i - onceki > 1)
            sonuc << std::nullopt;
        sonuc << i;
        onceki = i;
    }
    return sonuc;
}

CariSayfalama::CariSayfalama(Ayar a, QWidget *ust) : QWidget(ust) {
    auto *dizi = new SarmaliDuzen(12, 8, true, this);
    dizi->setContentsMargins(16, 10, 16, 10);
    dizi->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);

    auto *sol = new QWidget(this);
    auto *solDizi = new QHBoxLayout(sol);
    solDizi->setContentsMargins(0, 0, 0, 0);
    solDizi->setSpacing(12);
    const QString sayi = crSayi(double(a.toplam), 0);
    QString zengin = QStringLiteral("Toplam <b>") + sayi + QStringLiteral("</b> kayıt");
    sayim_ = QStringLiteral("Toplam ") + sayi + QStringLiteral(" kayıt");
    if (a.toplam >= 1) {
        const QString aralik = QStringLiteral(" · ") + QString::number(a.bas) + QStringLiteral("–") +
                               QString::number(a.bit) + QStringLiteral(" arası");
        zengin += aralik;
        sayim_ += aralik;
    }
    auto *l = etiket(zengin, 12.8, QFont::Normal, kGri, sol);
    l->setTextFormat(Qt::RichText);
    l->setObjectName(QStringLiteral("cari-sayfa-sayimi"));
    solDizi->addWidget(l);
    if (a.boyut && a.boyutDegisti) {
        QList<DpxSecenek<int>> ogeler;
        for (int b : {10, 25, 50, 100})
            ogeler.append({b, QString::number(b) + QStringLiteral(" / sayfa")});
        auto degisti = a.boyutDegisti;
        auto *s = new DpxSecici<int>(
            *a.boyut, ogeler, [degisti](const int &b) { degisti(b); }, sol);
        boyutSecici_ = s;
        solDizi->addWidget(s);
    }
    dizi->addWidget(sol);

    if (a.sayfaSayisi <= 1)
        return;
    auto *sag = new QWidget(this);
    auto *sagDizi = new QHBoxLayout(sag);
    sagDizi->setContentsMargins(0, 0, 0, 0);
    sagDizi->setSpacing(4);
    const auto git = a.sayfaDegisti;
    auto dugme = [&](const QString &metin, Ikon ikon, bool secili, std::function<void()> basildi,
                     const QString &ipucu) {
        auto *d = new SayfaDugmesi(metin, ikon, secili, std::move(basildi), sag);
        d->setToolTip(ipucu);
        dugmeler_ << d;
        sagDizi->addWidget(d);
    };
    auto sayfayaGit = [git](int n) -> std::function<void()> {
        return [git, n] {
            if (git)
                git(n);
        };
    };
    const bool basta = a.sayfa <= 1, sonda = a.sayfa >= a.sayfaSayisi;
    dugme({}, cari_ikon::kIlk, false, basta ? nullptr : sayfayaGit(1), QStringLiteral("İlk sayfa"));
    dugme({}, cari_ikon::kOnceki, false, basta ? nullptr : sayfayaGit(a.sayfa - 1),
          QStringLiteral("Önceki sayfa"));
    for (const std::optional<int> &n : pencere(a.sayfa, a.sayfaSayisi)) {
        if (!n)
            dugme(QStringLiteral("…"), {}, false, nullptr, {});
        else
            dugme(QString::number(*n), {}, *n == a.sayfa, *n == a.sayfa ? nullptr : sayfayaGit(*n), {});
    }
    dugme({}, cari_ikon::kSonraki, false, sonda ? nullptr : sayfayaGit(a.sayfa + 1),
          QStringLiteral("Sonraki sayfa"));
    dugme({}, cari_ikon::kSon, false, sonda ? nullptr : sayfayaGit(a.sayfaSayisi),
          QStringLiteral("Son sayfa"));
    dizi->addWidget(sag);
}

QAction *cariMenuBasligi(QMenu *menu, const QString &metin) {
    auto *l = etiket(buyukHarf(metin), 10.5, QFont::Bold, QColor(0x94, 0xA3, 0xB8));
    QFont f = l->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    l->setFont(f);
    l->setContentsMargins(12, 0, 12, 0);
    l->setFixedHeight(28);
    auto *a = new QWidgetAction(menu);
    a->setDefaultWidget(l);
    a->setEnabled(false);
    a->setText(metin);
    menu->addAction(a);
    return a;
}

QAction *cariMenuOgesi(QMenu *menu, const QString &deger, Ikon ikon, const QString &etiketMetni, bool secili,
                       bool tehlike) {
    QAction *a = menu->addAction(etiketMetni);
    a->setData(deger);
    const QColor renk = tehlike ? QColor(0xDC, 0x26, 0x26) : secili ? kVurgu : kGri;
    if (!ikon.bos()) {
        QPixmap resim(QSize(16, 16) * menu->devicePixelRatioF());
        resim.setDevicePixelRatio(menu->devicePixelRatioF());
        resim.fill(Qt::transparent);
        QPainter p(&resim);
        ikonCiz(p, QRectF(0, 0, 16, 16), ikon, 12, renk);
        p.end();
        a->setIcon(QIcon(resim));
    }
    if (tehlike || secili) {
        QFont f = menu->font();
        if (secili && !tehlike)
            f.setWeight(QFont::DemiBold);
        a->setFont(f);
    }
    a->setProperty("tehlike", tehlike);
    a->setProperty("secili", secili && !tehlike);
    return a;
}

} // namespace tarvix
