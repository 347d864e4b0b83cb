/*
 * Builds the frame that the invoice screens share. Free functions turn an active key, two counters
 * and the create right into the title and the tab list, and hold no state. FatModulBaslik watches
 * the counters and runs the same functions again whenever a counter or the user's permissions
 * change. The status card shows a spinner without an exception, otherwise it reads the exception
 * as a FatHata and picks icon, colour, text and buttons from it. The limited-view band paints its
 * own background behind a label and a button.
 */
#include "app/ekranlar/fatura/fat_baslik.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_saglayicilar.h"
#include "app/ekranlar/fatura/fat_yetki.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// Keys and routes are plain ASCII literals, so Latin-1 is enough for them; the label can hold
// Turkish letters and comes as a QString.
DpxSekme sekme(const char *anahtar, const QString &etiket, const char *hedef, char32_t simge) {
    DpxSekme s;
    s.anahtar = QString::fromLatin1(anahtar);
    s.etiket = etiket;
    s.hedef = QString::fromLatin1(hedef);
    s.simge = Ikon{simge};
    return s;
}

DpxDugme *dugme(const QString &etiket, Ikon simge, std::function<void()> eylem, bool birincil = false) {
    return new DpxDugme({.etiket = etiket, .simge = simge, .birincil = birincil, .eylem = std::move(eylem)});
}

} // namespace

// The count passes through a double, which is exact for whole numbers up to 2^53.
QString fatAdet(qint64 n) {
    return crSayi(double(n), 0);
}

std::optional<QRgb> fatKuyrukRozetRengi(const std::optional<FatKuyrukSayac> &s) {
    if (!s)
        return std::nullopt;
    // Errors are tested first: 2 errors with 5 items to check give red, not amber.
    if (s->hata >= 1)
        return kirmizi600;
    if (s->kontrol >= 1)
        return amber600;
    return std::nullopt;
}

QList<DpxSekme> fatModulSekmeleri(const std::optional<qint64> &onay,
                                  const std::optional<FatKuyrukSayac> &kuyruk, bool kes) {
    // A missing count reads as 0 and gives the bare label; 3 gives "Onay Kutusu (3)".
    const qint64 n = onay.value_or(0);
    QList<DpxSekme> l{
        sekme("genel", QStringLiteral("Genel"), "/faturalar", 0xf200),
        sekme("gelen", QStringLiteral("Gelen"), "/faturalar/gelen", 0xf56f),
        sekme("giden", QStringLiteral("Giden"), "/faturalar/giden", 0xf56e),
        sekme("irsaliye", QStringLiteral("e-İrsaliye"), "/faturalar/irsaliye", 0xf0d1),
        sekme("onay",
              n >= 1 ? QStringLiteral("Onay Kutusu (") + QString::number(n) + u')'
                     : QStringLiteral("Onay Kutusu"),
              "/fatura-onaylarim", 0xf4fc),
        sekme("kuyruk", QStringLiteral("Kuyruk"), "/faturalar/kuyruk", 0xf0ae),
    };
    // Number and colour come from different counters. With acik 4, hata 0 and kontrol 1 the badge
    // is an amber "4"; with kontrol 1 alone the sum is 0 and there is no badge.
    if (kuyruk && kuyruk->acik + kuyruk->hata >= 1) {
        // The queue tab is reached by its position, so a tab put in before it must move this
        // index. "Oluştur" is appended later and does not disturb it.
        l[5].rozet = fatAdet(kuyruk->acik + kuyruk->hata);
        if (const std::optional<QRgb> renk = fatKuyrukRozetRengi(kuyruk))
            l[5].rozetRengi = QColor::fromRgba(*renk);
    }
    if (kes)
        l << sekme("olustur", QStringLiteral("Oluştur"), "/faturalar/olustur", 0xf067);
    return l;
}

std::pair<Ikon, QString> fatModulBasligi(const QString &aktif) {
    if (aktif == u"gelen")
        return {Ikon{0xf56f}, QStringLiteral("Gelen Faturalar")};
    if (aktif == u"giden")
        return {Ikon{0xf56e}, QStringLiteral("Giden Faturalar")};
    if (aktif == u"irsaliye")
        return {Ikon{0xf0d1}, QStringLiteral("e-İrsaliye")};
    if (aktif == u"onay")
        return {Ikon{0xf4fc}, QStringLiteral("Onay Kutusu")};
    if (aktif == u"kuyruk")
        return {Ikon{0xf0ae}, QStringLiteral("e-Fatura Kuyruğu")};
    return {Ikon{0xf570}, QStringLiteral("Fatura Yönetimi")};
}

// ---- FatModulBaslik ----

struct FatModulBaslik::Izlemeler {
    // The handles live as long as the header. The queue one stays empty when the screen brings its
    // own counters.
    FatOnaySayacSaglayici::Izleme onay;
    std::optional<FatKuyrukSayacSaglayici::Izleme> kuyruk;
};

// The base class is built before the members, so the lambda reads the parameter ayar and not
// ayar_. It moves only the action widgets out; the other fields are copied there and move into
// ayar_ afterwards.
FatModulBaslik::FatModulBaslik(Kapsayici &kapsayici, Ayar ayar, QWidget *ust)
    : DpxModulBaslik(
          [&] {
              const auto [simge, baslik] = fatModulBasligi(ayar.aktif);
              return modulBaslikAyari(
                  kapsayici, simge, baslik, ayar.aciklama,
                  fatModulSekmeleri(std::nullopt, ayar.kuyrukSayac, fatYetki(kapsayici, ayar.izinler).kes),
                  ayar.aktif, std::move(ayar.eylemler), ModulSekmeSecimi::yalnizBaskasi);
          }(),
          ust),
      kapsayici_(kapsayici), ayar_(std::move(ayar)), izleme_(new Izlemeler) {
    // The action widgets went into the base's settings, so no pointers to them are kept here.
    ayar_.eylemler.clear();
    izleme_->onay = fatOnaySayacProvider(kapsayici).izle(0);
    connect(&izleme_->onay.sinyal(), &SaglayiciSinyali::degisti, this, &FatModulBaslik::sekmeleriYenile);
    if (ayar_.aktif != u"kuyruk") {
        izleme_->kuyruk = fatKuyrukSayacProvider(kapsayici).izle(0);
        connect(&izleme_->kuyruk->sinyal(), &SaglayiciSinyali::degisti, this,
                &FatModulBaslik::sekmeleriYenile);
    }
    // The first tabs were built without the watched values; this shows what the counters already
    // hold without waiting for a signal.
    sekmeleriYenile();
}

// Defined here because unique_ptr needs the complete Izlemeler to delete it.
FatModulBaslik::~FatModulBaslik() = default;

void FatModulBaslik::izinleriAyarla(const FatIzinler &izinler) {
    if (izinler == ayar_.izinler)
        return;
    ayar_.izinler = izinler;
    sekmeleriYenile();
}

void FatModulBaslik::sekmeleriYenile() {
    const auto &o = izleme_->onay.durum();
    // The screen's own counters hold only without a watch. A watch replaces them, even with
    // nothing when it has failed.
    std::optional<FatKuyrukSayac> kuyruk = ayar_.kuyrukSayac;
    if (izleme_->kuyruk)
        kuyruk = izleme_->kuyruk->durum().hata ? std::nullopt : izleme_->kuyruk->durum().deger;
    sekmeleriAyarla(
        fatModulSekmeleri(o.hata ? std::nullopt : o.deger, kuyruk, fatYetki(kapsayici_, ayar_.izinler).kes));
}

// ---- FatDurumKarti ----

FatDurumKarti::FatDurumKarti(std::exception_ptr hata, std::function<void()> tekrarDene, QString webYolu,
                             QWidget *ust)
    : QWidget(ust) {
    auto *dizi = dpxDikeyDuzen(this);
    if (!hata) {
        auto *govde = new QWidget;
        auto *g = dpxDikeyDuzen(govde, -1, {0, 48, 0, 48});
        g->addWidget(DpxDonenSimge::halka(govde), 0, Qt::AlignCenter);
        dizi->addWidget(new DpxKart(govde), 0, Qt::AlignTop);
        // The stretch takes the spare height, so the card stays at the top.
        dizi->addStretch(1);
        return;
    }
    const FatHata h = FatHata::den(hata);
    QList<QWidget *> eylemler;
    // Each call adds its button at once, so the order of calls in a branch is the order on the
    // card. Without a callback there is no retry button.
    const auto tekrar = [&] {
        if (tekrarDene)
            eylemler << dugme(QStringLiteral("Tekrar dene"), Ikon{0xf2f9}, tekrarDene);
    };
    const auto web = [&](const QString &etiket, const QString &yol) {
        eylemler << dugme(etiket, Ikon{0xf35d}, [yol] { fatWebdeAc(yol); });
    };
    // These defaults are the general failure: red, a warning sign and the error's own message. A
    // branch sets just what differs, so 426 keeps the colour and the message.
    QRgb renk = kirmizi600;
    Ikon simge{0xf071};
    QString baslik, metin = h.message();
    // Asked before the codes, so it wins when an error would also match a later branch.
    if (h.etkinDegil()) {
        renk = amber600;
        simge = Ikon{0xf1e6};
        baslik = QStringLiteral("Sunucuda henüz etkin değil");
        metin = FatHata::kEtkinDegil;
        web(QStringLiteral("Web panelinde aç"), webYolu);
        tekrar();
    } else if (h.kod() == 403) {
        renk = gri500;
        simge = Ikon{0xf023};
        baslik = QStringLiteral("Bu bölüm için yetkiniz yok");
        metin =
            h.message() + QStringLiteral(" Firma yöneticiniz Ayarlar › Roller ekranından izin verebilir.");
        tekrar();
    } else if (h.kod() == 424) {
        renk = amber600;
        simge = Ikon{0xf1e6};
        baslik = QStringLiteral("E-Fatura entegrasyonu kullanılamıyor");
        web(QStringLiteral("E-Fatura ayarları"), QStringLiteral("/ayarlar/e-fatura"));
        tekrar();
    } else if (h.bulunamadi()) {
        renk = gri400;
        simge = Ikon{0xf15b};
        baslik = QStringLiteral("Fatura bulunamadı");
        metin = QStringLiteral("Fatura silinmiş, başka bir firmaya ait ya da görüntüleme yetkiniz yok.");
        tekrar();
    } else if (h.kod() == 426) {
        simge = Ikon{0xf019};
        baslik = QStringLiteral("Masaüstü uygulamasını güncelleyin");
        tekrar();
    } else {
        baslik = QStringLiteral("Yüklenemedi");
        tekrar();
    }
    kart_ = new FatBilgiKarti(simge, renk, baslik, metin, eylemler, this);
    dizi->addWidget(kart_);
    dizi->addStretch(1);
}

// ---- FatSinirliBandi ----

QString FatSinirliBandi::lead() {
    return QStringLiteral("Sunucuda henüz etkin değil — sınırlı görünüm. ");
}

FatSinirliBandi::FatSinirliBandi(const QString &mesaj, const QString &webYolu, QWidget *ust) : QWidget(ust) {
    auto *dizi = dpxYatayDuzen(this, 10, {12, 8, 10, 8});
    dizi->addWidget(new IkonEtiketi(Ikon{0xf071}, 13, QColor::fromRgba(amber800), this), 0, Qt::AlignVCenter);
    // Both parts are escaped, so a "<" in the message shows as itself. Passing them to one arg
    // call also keeps a "%2" inside the text from being filled in.
    auto *metin =
        new QLabel(QStringLiteral("<b>%1</b>%2").arg(lead().toHtmlEscaped(), mesaj.toHtmlEscaped()), this);
    metin->setTextFormat(Qt::RichText);
    metin->setWordWrap(true);
    metin->setFont(dpxYazi(12.5));
    metin->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(amber800)));
    dizi->addWidget(metin, 1);
    dizi->addWidget(
        dugme(QStringLiteral("Web panelinde aç"), Ikon{0xf35d}, [webYolu] { fatWebdeAc(webYolu); }));
    // Maximum makes the size hint the greatest height, so a tall layout does not stretch the band.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void FatSinirliBandi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(amber200), 1));
    p.setBrush(QColor::fromRgba(amber50));
    // The half-pixel inset puts the 1-pixel border on pixel centres and inside the widget, so it
    // is neither blurred nor cut.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

} // namespace tarvix
