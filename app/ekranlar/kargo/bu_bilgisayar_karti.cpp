// The automatic printing screen's "Bu bilgisayar" card: the printer-computer role, starting with
// the desktop session, this computer's printer and copies, the test label and the service's live
// state here.
#include "app/core/tema.h"
#include "app/ekranlar/kargo/ke_metinler.h"
#include "app/ekranlar/kargo/ke_parcalar.h"
#include "app/ekranlar/kargo/oto_baski_baglantisi.h"
#include "app/ekranlar/kargo/oto_etiket_denetleyici.h"
#include "app/ekranlar/kargo/otomatik_etiket_ekrani.h"
#include "app/ekranlar/oto_baslat_durumu.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"
#include "app/yazdirma/oto/baski_hata_metni.h"
#include "app/yazdirma/windows_yazici.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// The label is made without a parent and is owned by whatever layout takes it in, so a label from
// here must be added to a layout that ends up on a widget. Word wrap lets the long Turkish
// sentences on the card break instead of widening it.
QLabel *yazi(const QString &metin, int px, QRgb renk, QFont::Weight agirlik = QFont::Normal) {
    auto *l = dpxPikselEtiketi(metin, px, agirlik, renk, nullptr);
    l->setWordWrap(true);
    return l;
}

// A toned box: the title, the text, a third line and a button at the right.
QWidget *kutu(QRgb vurgu, QRgb zemin, QRgb kenar, const QString &baslik, const QStringList &satirlar,
              DpxDugme *dugme) {
    auto *w = new QWidget;
    // The style rule below selects by this name, which keeps the border and background on the box
    // itself; a bare rule would be inherited by the labels and the button inside it.
    w->setObjectName(QStringLiteral("rolKutusu"));
    // A bare QWidget does not paint a style sheet border by itself; with this attribute the style
    // draws both the background and the border.
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(
        QStringLiteral("#rolKutusu { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(zemin), Tema::stilRengi(kenar)));
    auto *d = dpxYatayDuzen(w, 12, {14, 12, 14, 12});
    auto *m = new QVBoxLayout;
    m->setSpacing(3);
    m->addWidget(yazi(baslik, 14, vurgu, QFont::DemiBold));
    for (const QString &s : satirlar)
        m->addWidget(yazi(s, 12, gri700));
    // The stretch of 1 gives the text column all spare width, which pushes the optional button to
    // the right edge.
    d->addLayout(m, 1);
    if (dugme)
        d->addWidget(dugme, 0, Qt::AlignVCenter);
    return w;
}

// Finds the label template in order of preference: the last one the service used, then the one in
// the loaded settings, then what an empty object yields. The tooltip of the test button and
// testYazdir both go through here, so the size announced and the size printed follow the same
// rule.
EtiketSablonAyari sablonAyari(const OtoEtiketDenetleyici &d) {
    const OtomatikBaskiDurumu durum = d.durum();
    if (!durum.sonSablon.empty())
        return EtiketSablonAyari::oku(durum.sonSablon);
    if (d.ayarlar().deger)
        return EtiketSablonAyari::oku(d.ayarlar().deger->sablon);
    return EtiketSablonAyari::oku(Json::object());
}

// Rounds to whole millimetres for display only: 99.6 by 150.2 reads "100 × 150". The test print
// takes the unrounded values.
QString olcu(const EtiketSablonAyari &a) {
    return QString::number(std::lround(a.enMm())) + QStringLiteral(" × ") +
           QString::number(std::lround(a.boyMm()));
}

} // namespace

// Reads the state once and builds a new widget tree from it. The controls hold no logic of their
// own: each hands its new value to a method of this screen, and those that run a task do so under
// a busy key that this method reads back to disable the control.
QWidget *OtomatikEtiketEkrani::buBilgisayarKarti() {
    const OtomatikBaskiDurumu d = d_->durum();
    const YerelBaskiAyari yerel = yerelBaskiAyariProvider(oturum_).deger();
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("buBilgisayar"));
    auto *l = dpxDikeyDuzen(govde, 12, {16, 12, 16, 14});
    l->addWidget(yaziciBilgisayarBolumu());

    // Starting with the desktop session.
    auto *oto = new QWidget(govde);
    auto *od = dpxYatayDuzen(oto, 12);
    auto *om = new QVBoxLayout;
    om->setSpacing(2);
    om->addWidget(
        yazi(QStringLiteral("Sistem açılışında arka planda başlasın"), 13, gri900, QFont::DemiBold));
    om->addWidget(
        yazi(QStringLiteral("Bilgisayar açılınca Tarvix saatin yanındaki simgede başlar; basılmamış "
                            "etiketler kimse uygulamayı açmadan basılır. Pencereyi kapatmak uygulamayı "
                            "kapatmaz, simgede çalışmaya devam eder."),
             12, gri500));
    od->addLayout(om, 1);
    // The starting position comes from the stored autostart state, not from a remembered click, so
    // a switch that could not be applied falls back to the true position when otoBaslatDegistir
    // redraws the screen.
    auto *anahtar = new DpxAnahtar(
        otoBaslatDurumu(oturum_).acikMi(), [this](bool v) { otoBaslatDegistir(v); }, oto);
    anahtar->setObjectName(QStringLiteral("otoBaslatAnahtari"));
    od->addWidget(anahtar, 0, Qt::AlignVCenter);
    l->addWidget(oto);

    // The printer.
    l->addWidget(yazi(QStringLiteral("Yazıcı"), 12, gri700, QFont::DemiBold));
    const std::optional<QString> &vars = d_->varsayilan();
    // The empty name stands for the system default. Picking that entry therefore passes an empty
    // string to yaziciSec, and an empty saved name selects it again here.
    QList<DpxSecenek<QString>> secenekler;
    secenekler << DpxSecenek<QString>{QString(), vars ? QStringLiteral("Sistem varsayılanı · ") + *vars
                                                      : QStringLiteral("Sistem varsayılanı (tanımlı değil)")};
    // Tells whether the saved choice has an entry. It starts true for the system default, whose
    // entry was just added, and otherwise turns true once the loop meets the saved name.
    bool listede = yerel.yazici().isEmpty();
    for (const YaziciBilgisi &y : d_->yazicilar()) {
        secenekler << DpxSecenek<QString>{
            y.ad, y.ad + (vars && *vars == y.ad ? QStringLiteral(" (varsayılan)") : QString())};
        listede = listede || y.ad == yerel.yazici();
    }
    // A saved printer that is no longer installed still gets an entry, so the selector can show
    // what is stored. With "Depo" saved and only "Ofis" installed, the entries are the system
    // default, "Ofis" and "Depo (bulunamadı)".
    if (!listede)
        secenekler << DpxSecenek<QString>{yerel.yazici(), yerel.yazici() + QStringLiteral(" (bulunamadı)")};
    auto *yaziciSatiri = new QHBoxLayout;
    yaziciSatiri->setSpacing(8);
    auto *secici =
        new DpxSecici<QString>(yerel.yazici(), secenekler, [this](const QString &ad) { yaziciSec(ad); });
    secici->setObjectName(QStringLiteral("yaziciSecici"));
    // Uses the key under which yaziciSec runs its task, so a second choice cannot be made while
    // the first is being saved.
    secici->setEnabled(!d_->mesgul(QStringLiteral("yazici")));
    yaziciSatiri->addWidget(secici, 1);
    auto *yenileDugmesi = new DpxDugme({.simge = Ikon{0xf2f1},
                                        .eylem = [this] { d_->yazicilariOku(true); },
                                        .ipucu = QStringLiteral("Yazıcı listesini yenile")});
    yaziciSatiri->addWidget(yenileDugmesi);
    l->addLayout(yaziciSatiri);
    // The entries above are still offered when reading the printers failed; the error is only
    // added below them.
    if (!d_->yaziciHatasi().isEmpty())
        l->addWidget(yazi(d_->yaziciHatasi(), 12, kirmizi600));

    // Copies and the test label.
    auto *kopyaSatiri = new QHBoxLayout;
    kopyaSatiri->setSpacing(10);
    kopyaSatiri->addWidget(yazi(QStringLiteral("Kopya sayısı"), 12, gri700, QFont::DemiBold));
    auto *kopya = new DpxMiniSecim<int>(
        yerel.kopya(),
        {{1, QStringLiteral("1 kopya")}, {2, QStringLiteral("2 kopya")}, {3, QStringLiteral("3 kopya")}},
        [this](const int &n) { kopyaSec(n); });
    kopya->setObjectName(QStringLiteral("kopyaSecimi"));
    kopyaSatiri->addWidget(kopya);
    kopyaSatiri->addStretch(1);
    // The key is the one testYazdir runs under. While it is busy the button changes its text and
    // is disabled, which keeps a double click from using up two labels.
    const bool test = d_->mesgul(QStringLiteral("test"));
    auto *testDugmesi =
        new DpxDugme({.etiket = test ? QStringLiteral("Gönderiliyor") : QStringLiteral("Test etiketi yazdır"),
                      .simge = Ikon{0xf02f},
                      .eylem = [this] { testYazdir(); },
                      .ipucu = olcu(sablonAyari(*d_)) + QStringLiteral(" mm test etiketi (kâğıt harcar)")});
    testDugmesi->setObjectName(QStringLiteral("testDugmesi"));
    testDugmesi->setEnabled(!test);
    kopyaSatiri->addWidget(testDugmesi);
    l->addLayout(kopyaSatiri);
    l->addWidget(durumBilgisi());
    return keKart(Ikon{0xf108}, QStringLiteral("Bu bilgisayar"), makineAdi(), {}, govde);
}

// Draws one of three things: an error line with a retry, a waiting text, or the role box. Only the
// role box needs loaded settings; the two others return early.
QWidget *OtomatikEtiketEkrani::yaziciBilgisayarBolumu() {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("yaziciBilgisayar"));
    auto *l = dpxDikeyDuzen(w, 8);
    l->addWidget(yazi(QStringLiteral("Yazıcı bilgisayar"), 12, gri700, QFont::DemiBold));
    const SaglayiciDurumu<BaskiAyarlari> &a = d_->ayarlar();
    // A value from an earlier read is enough to draw the box, even if a later read failed; the
    // error line appears only when there is no value at all.
    if (!a.deger) {
        // The error is held back while a read is running, so pressing retry replaces it with the
        // waiting text.
        if (!a.yukleniyor && a.hata)
            l->addWidget(new KeHataSatiri(
                baskiHataMetni(a.hata), [this] { d_->ayarlariYenile(); }, w));
        else
            l->addWidget(yazi(QStringLiteral("Yazıcı bilgisayar bilgisi alınıyor…"), 12, gri500));
        return w;
    }
    const BaskiAyarlari &ay = *a.deger;
    // The role's actions need the server's word and the right the user holds here: a right that
    // could not be read counts as not held.
    const bool yetkili = ay.otoYetki && d_->yetki().otomatikBasabilir;
    // Assigning and removing the role share the "cihaz" key, so neither can be started while the
    // other is under way.
    const bool mesgul = d_->mesgul(QStringLiteral("cihaz"));
    QStringList satirlar;
    DpxDugme *dugme = nullptr;
    QWidget *k = nullptr;
    // Both fields are needed before this computer counts as the printer computer. With buCihaz set
    // but no yaziciCihaz, the else branch offers to assign the role and the amber box below says
    // that none is defined.
    if (ay.buCihaz && ay.yaziciCihaz) {
        dugme =
            new DpxDugme({.etiket = mesgul ? QStringLiteral("Kaldırılıyor") : QStringLiteral("Tanımı kaldır"),
                          .eylem = [this] {
                              // The returned task is dropped. A QCoro task starts at once and runs
                              // on without an owner, and the braces give the lambda a void return.
                              taniminiKaldir();
                          }});
        satirlar << QStringLiteral("Firmanın otomatik kargo etiketleri bu bilgisayardan basılır.");
    } else {
        dugme = new DpxDugme(
            {.etiket = mesgul ? QStringLiteral("Tanımlanıyor") : QStringLiteral("Bu bilgisayarı yazıcı yap"),
             .birincil = yetkili,
             .eylem = [this] {
                 yaziciYap();
             }});
        if (!ay.yaziciCihaz)
            satirlar << QStringLiteral(
                "Otomatik etiketler yalnız yazıcı olarak tanımlanan tek bilgisayardan basılır; "
                "tanımlanana kadar hiçbir bilgisayar basmaz.");
        else {
            // The time is optional; without one the line says "bilinmiyor" instead of showing a
            // relative time.
            const std::optional<QDateTime> son = ay.yaziciCihaz->sonGorulmeZamani();
            satirlar << QStringLiteral("Son bağlantı: ") +
                            (son ? keGorece(son, d_->simdi()) : QStringLiteral("bilinmiyor")) +
                            QStringLiteral(". Otomatik etiketleri o bilgisayar basar; bu bilgisayar basmaz.");
        }
    }
    dugme->setObjectName(QStringLiteral("rolDugmesi"));
    // Without the right the button stays visible but disabled, and the amber line under the box
    // gives the reason.
    dugme->setEnabled(yetkili && !mesgul);
    // One known detail is enough for this line. With a time but no name it reads "Tanımlayan: — ·
    // " and the time; with a name but no time it ends after the name; with neither it is left out.
    if (ay.yaziciCihaz && (!ay.yaziciCihaz->atayanAd.isEmpty() || !ay.yaziciCihaz->atamaAt.isEmpty())) {
        QString s = QStringLiteral("Tanımlayan: ") +
                    (ay.yaziciCihaz->atayanAd.isEmpty() ? QStringLiteral("—") : ay.yaziciCihaz->atayanAd);
        if (!ay.yaziciCihaz->atamaAt.isEmpty())
            s += QStringLiteral(" · ") + bsTarihSaat(ay.yaziciCihaz->atamaAt);
        satirlar << s;
    }
    // This condition must stay the same as the one that chose the button, or the green box could
    // carry the assign button. After it, amber means no computer has the role and grey means
    // another one has it.
    if (ay.buCihaz && ay.yaziciCihaz)
        k = kutu(yesil700, yesil50, yesil200, QStringLiteral("Bu bilgisayar yazıcı olarak tanımlı"), satirlar,
                 dugme);
    else if (!ay.yaziciCihaz)
        k = kutu(amber700, amber50, amber200, QStringLiteral("Tanımlı yazıcı bilgisayar yok"), satirlar,
                 dugme);
    else
        k = kutu(kul700, kul100, kul200, QStringLiteral("Yazıcı bilgisayar: ") + ay.yaziciCihaz->gorunenAd(),
                 satirlar, dugme);
    l->addWidget(k);
    if (!yetkili)
        l->addWidget(
            yazi(QStringLiteral("Bu işlem için \"Kargo Etiketini Otomatik Yazdırabilir\" yetkisi gerekir "
                                "(Ayarlar > Kullanıcı Grupları)."),
                 12, amber700));
    // Concerns a computer whose own local setting is still active while no computer holds the
    // role. The hint goes away as soon as any computer is assigned, this one or another.
    if (yerelBaskiAyariProvider(oturum_).deger().aktif() && !ay.yaziciCihaz)
        l->addWidget(yazi(
            QStringLiteral("Bu bilgisayar önceki sürümde otomatik etiket yazdırıyordu. Artık yalnız tanımlı "
                           "yazıcı bilgisayar basar; bu bilgisayarın basmaya devam etmesi için \"Bu "
                           "bilgisayarı yazıcı yap\"ı seçin."),
            12, gri600));
    return w;
}

// Lays out the service's state as label and value rows. The status pill is shown on every
// computer; the remaining rows only where the service says this is the printer computer.
QWidget *OtomatikEtiketEkrani::durumBilgisi() {
    const OtomatikBaskiDurumu d = d_->durum();
    // One instant is taken for the whole panel, so the last poll and the last print are measured
    // against the same clock reading.
    const QDateTime simdi = d_->simdi();
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("durumBilgisi"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(
        QStringLiteral("#durumBilgisi { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(gri50), Tema::stilRengi(gri200)));
    auto *g = new QGridLayout(w);
    g->setContentsMargins(14, 10, 14, 10);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(6);
    g->setColumnMinimumWidth(0, 150);
    g->setColumnStretch(1, 1);
    int satir = 0;
    // Adds a row and moves the counter on, so rows that are skipped below leave no gap. It
    // captures the locals by reference and must not be kept beyond this function.
    const auto ekle = [&](const QString &etiket, QWidget *deger) {
        g->addWidget(yazi(etiket, 12, gri500), satir, 0, Qt::AlignTop);
        g->addWidget(deger, satir, 1);
        ++satir;
    };
    DpxPill::Veri pill;
    // There is no default branch: a new BaskiRozeti value needs its own case here, or the pill
    // stays as it was constructed.
    switch (d.rozet()) {
    case BaskiRozeti::hata:
        pill = kePill(QStringLiteral("Hata"), KeTon::kirmizi);
        break;
    case BaskiRozeti::uyari:
        // Amber covers two situations, told apart by basiyor: a label is being printed now, or
        // something is waiting.
        pill = kePill(d.basiyor ? QStringLiteral("Basıyor") : QStringLiteral("Bekleyen var"), KeTon::amber);
        break;
    case BaskiRozeti::tamam:
        pill = kePill(QStringLiteral("Çalışıyor"), KeTon::yesil);
        break;
    case BaskiRozeti::pasif:
        // The first poll decides what can be said. Before it the text is "Başlıyor", whatever
        // firmaAktif holds; after it the text is "Firma ayarı kapalı" if the company setting is
        // off and "Bekliyor" otherwise.
        pill = kePill(d.sonYoklama && !d.firmaAktif ? QStringLiteral("Firma ayarı kapalı")
                      : !d.sonYoklama               ? QStringLiteral("Başlıyor")
                                                    : QStringLiteral("Bekliyor"),
                      KeTon::gri);
        break;
    case BaskiRozeti::gizli:
        // Separates four reasons for having no badge. A running service has either polled, and
        // this computer does not print, or is still checking. A service that is not running either
        // failed to start or lacks the view right.
        pill = kePill(d.etkin                 ? (d.sonYoklama ? QStringLiteral("Bu bilgisayar yazdırmıyor")
                                                              : QStringLiteral("Denetleniyor"))
                      : d_->yetki().gorebilir ? QStringLiteral("Başlatılamadı")
                                              : QStringLiteral("Siparişleri görüntüleme yetkiniz yok"),
                      KeTon::gri);
        break;
    }
    // The pill sits in its own row with a stretch after it; put straight into the grid cell it
    // would be widened to the full column.
    auto *pillYeri = new QWidget;
    auto *pd = dpxYatayDuzen(pillYeri);
    auto *p = new DpxPill(pill);
    p->setObjectName(QStringLiteral("durumPili"));
    pd->addWidget(p);
    pd->addStretch(1);
    ekle(QStringLiteral("Durum"), pillYeri);
    // This is the service's own flag from durum(), not the one in ayarlar() that the role box is
    // drawn from.
    if (d.buCihaz) {
        ekle(QStringLiteral("Kullanılan yazıcı"),
             yazi(d.yazici.isEmpty() ? QStringLiteral("—") : d.yazici, 12, gri800));
        auto *yoklama = new QWidget;
        auto *yd = dpxYatayDuzen(yoklama, 8);
        yd->addWidget(yazi(keGorece(d.sonYoklama, simdi), 12, gri800));
        // Polling by hand is offered only while the service is running; the time of the last poll
        // is shown either way.
        if (d.etkin) {
            auto *simdiYokla = new DpxDugme({.etiket = QStringLiteral("Şimdi yokla"),
                                             .eylem = [this] { d_->hizmet().yoklaSimdi(); },
                                             .ic = {8, 2, 8, 2}});
            yd->addWidget(simdiYokla);
        }
        yd->addStretch(1);
        ekle(QStringLiteral("Son yoklama"), yoklama);
        // The backlog is counted apart from the new orders: 3 new and 12 old read "3 yeni · 12
        // birikmiş", and without a backlog only "3 yeni" remains.
        ekle(
            QStringLiteral("Bekleyen"),
            yazi(
                d.birikmis.isEmpty()
                    ? QStringLiteral("%1 yeni").arg(d.bekleyenSayisi())
                    : QStringLiteral("%1 yeni · %2 birikmiş").arg(d.bekleyenSayisi()).arg(d.birikmisSayisi()),
                12, gri800));
        if (d.basiyor)
            ekle(QStringLiteral("Şu an basılan"), yazi(d.basilanSiparis, 12, gri800));
        ekle(QStringLiteral("Bu oturumda basılan"),
             yazi(QString::number(d.basilanSayisi) +
                      (d.sonBaski ? QStringLiteral(" · son ") + keGorece(d.sonBaski, simdi) : QString()),
                  12, gri800));
        // An empty error is drawn as a pale dash, so the row keeps its place and red appears only
        // for a real message.
        ekle(QStringLiteral("Son hata"), yazi(d.sonHata.isEmpty() ? QStringLiteral("—") : d.sonHata, 12,
                                              d.sonHata.isEmpty() ? gri400 : kirmizi600));
    }
    return w;
}

// Checks the conditions, asks the user, checks again, then runs the assignment under the "cihaz"
// key. The first check repeats what already disables the button, because the state may have
// changed since the button was drawn.
QCoro::Task<> OtomatikEtiketEkrani::yaziciYap() {
    const SaglayiciDurumu<BaskiAyarlari> &a = d_->ayarlar();
    if (!a.deger || !a.deger->otoYetki || !d_->yetki().otomatikBasabilir ||
        d_->mesgul(QStringLiteral("cihaz")))
        co_return;
    // The screen can be destroyed while the question or the task is awaited. This pointer then
    // turns null, and it must be tested before any member is used after a co_await.
    QPointer<OtomatikEtiketEkrani> ben(this);
    const BaskiAyarlari ay = *a.deger;
    const QString yazici = d_->etkinYazici();
    DpxOnayAyari soru;
    // If another computer holds the role, the question names it, since it will stop printing. If
    // none does, or this one already does, the general sentence is used.
    soru.metin =
        !ay.buCihaz && ay.yaziciCihaz
            ? QLatin1Char('"') + ay.yaziciCihaz->gorunenAd() +
                  QStringLiteral("\" basmayı bırakacak, etiketleri bu bilgisayar basacak.")
            : QStringLiteral(
                  "Yeni siparişlerin kargo etiketleri bu bilgisayarın yazıcısından sormadan basılacak.");
    soru.maddeler
        << QStringLiteral("Firmada otomatik etiketi yalnız tek bilgisayar (yazıcı bilgisayar) basar.")
        << (yazici.isEmpty()
                ? QStringLiteral("Bu bilgisayarda varsayılan yazıcı yok: aşağıdan bir yazıcı seçin.")
                : QStringLiteral("Etiketler \"") + yazici + QStringLiteral("\" yazıcısına gönderilir."))
        << QStringLiteral("Otomatik yazdırma açılmadan önceki basılmamış siparişler önce size sorulur.");
    // This note and the next one do not block the assignment. They tell the user beforehand why
    // labels may still not come out afterwards.
    if (!ay.aktif)
        soru.maddeler << QStringLiteral(
            "Firma ayarında otomatik yazdırma şu an KAPALI; açılana kadar etiket basılmaz.");
    if (!d_->yetki().duzenleyebilir)
        soru.maddeler << QStringLiteral(
            "Giriş yapan kullanıcının sipariş düzenleme yetkisi yok; bu kullanıcıyla etiket basılamaz.");
    const QString baslik = QStringLiteral("Bu bilgisayar yazıcı yapılsın mı?");
    const bool evet = co_await dpxOnay(this, baslik, QStringLiteral("Evet, bu bilgisayar bassın"), soru);
    // The order matters: isVisible() reads this object, so it may run only after ben has shown
    // that the object still exists. A yes given after the screen was hidden is not acted on.
    if (!evet || !ben || !isVisible())
        co_return;
    // The lambda takes the controller and not this, so the task does not reach into a screen that
    // was closed in the meantime.
    OtoEtiketDenetleyici *d = d_;
    // Both the task and this coroutine hold the flag, so it outlives whichever ends first. It is
    // how the outcome gets back here, as nothing is taken from the co_await on is().
    auto oldu = std::make_shared<bool>(false);
    std::function<QCoro::Task<>()> eylem = [d, oldu] {
        return keBayrakla(d->cihazAta(), oldu);
    };
    co_await is(QStringLiteral("cihaz"), std::move(eylem), QStringLiteral("Yazıcı bilgisayar tanımlanamadı"));
    // Success is announced only if the screen still exists and the flag was set; the title for a
    // failure was already handed to is().
    if (ben && *oldu)
        bildir(QStringLiteral("Bu bilgisayar yazıcı olarak tanımlandı"), makineAdi());
}

// The counterpart of yaziciYap, with the same conditions and the same busy key. The question is
// marked as dangerous because afterwards no computer prints until another one is assigned.
QCoro::Task<> OtomatikEtiketEkrani::taniminiKaldir() {
    const SaglayiciDurumu<BaskiAyarlari> &a = d_->ayarlar();
    if (!a.deger || !a.deger->otoYetki || !d_->yetki().otomatikBasabilir ||
        d_->mesgul(QStringLiteral("cihaz")))
        co_return;
    QPointer<OtomatikEtiketEkrani> ben(this);
    DpxOnayAyari soru;
    soru.metin = QStringLiteral("Bu bilgisayar otomatik etiket basmayı bırakır.");
    soru.tehlike = true;
    soru.maddeler << QStringLiteral(
        "Başka bir bilgisayar yazıcı yapılana kadar hiçbir bilgisayar otomatik etiket basmaz.");
    // Reflects the moment of asking: the note appears only if a label is being printed when the
    // question is put together.
    if (d_->durum().basiyor)
        soru.maddeler << QStringLiteral("Şu an basılan etiket tamamlanır.");
    soru.maddeler << QStringLiteral("Web panelinden elle yazdırma etkilenmez.");
    const QString baslik = QStringLiteral("Yazıcı bilgisayar tanımı kaldırılsın mı?");
    const bool evet = co_await dpxOnay(this, baslik, QStringLiteral("Evet, kaldır"), soru);
    if (!evet || !ben)
        co_return;
    OtoEtiketDenetleyici *d = d_;
    auto oldu = std::make_shared<bool>(false);
    std::function<QCoro::Task<>()> eylem = [d, oldu] {
        return keBayrakla(d->cihazBirak(), oldu);
    };
    co_await is(QStringLiteral("cihaz"), std::move(eylem),
                QStringLiteral("Yazıcı bilgisayar tanımı kaldırılamadı"));
    if (ben && *oldu)
        bildir(QStringLiteral("Yazıcı bilgisayar tanımı kaldırıldı"));
}

// Has no busy check of its own; the selector that calls it is built disabled while the "yazici"
// key is busy. An empty name saves the system default as the choice.
void OtomatikEtiketEkrani::yaziciSec(const QString &ad) {
    OtoEtiketDenetleyici *d = d_;
    std::function<QCoro::Task<>()> eylem = [d, ad] {
        return d->yaziciSec(ad);
    };
    is(QStringLiteral("yazici"), std::move(eylem), QStringLiteral("Yazıcı seçimi kaydedilemedi"));
}

// Picking the number already saved does nothing: with 2 stored, pressing "2 kopya" returns here
// and no task is started.
void OtomatikEtiketEkrani::kopyaSec(int kopya) {
    if (d_->mesgul(QStringLiteral("kopya")) || kopya == yerelBaskiAyariProvider(oturum_).deger().kopya())
        return;
    OtoEtiketDenetleyici *d = d_;
    std::function<QCoro::Task<>()> eylem = [d, kopya] {
        return d->kopyaSec(kopya);
    };
    is(QStringLiteral("kopya"), std::move(eylem), QStringLiteral("Kopya sayısı kaydedilemedi"));
}

void OtomatikEtiketEkrani::otoBaslatDegistir(bool acik) {
    // The result is taken as the state actually reached, not as a success flag, which is why it is
    // compared with the wish. Asking for off and getting false is a success; asking for on and
    // getting false is a failure.
    const bool sonuc = otoBaslatDurumu(oturum_).ayarla(acik);
    // Redrawn before the message and in both outcomes, so the switch shows the real state by the
    // time the user reads about it.
    yenile();
    if (sonuc == acik)
        bildir(acik ? QStringLiteral("Tarvix bilgisayar açılınca tepside başlayacak")
                    : QStringLiteral("Sistem açılışında başlatma kapatıldı"));
    else
        dpxHata(this, QStringLiteral("Ayar kaydedilemedi"),
                QStringLiteral("Sistem açılışında başlatma ") +
                    (acik ? QStringLiteral("açılamadı") : QStringLiteral("kapatılamadı")) + QLatin1Char('.'));
}

// Prints one label straight to the chosen printer, without going through the automatic service. It
// asks for neither the printer role nor the automatic printing right.
QCoro::Task<> OtomatikEtiketEkrani::testYazdir() {
    if (d_->mesgul(QStringLiteral("test")))
        co_return;
    QPointer<OtomatikEtiketEkrani> ben(this);
    // The printer and the template are read before the question, and those same values go into the
    // task. A setting changed while the question is open does not alter what the user agreed to.
    const QString yazici = d_->etkinYazici();
    // Stops before the question, as there is no printer to name in it; the message sends the user
    // to the list.
    if (yazici.isEmpty()) {
        co_await dpxHata(this, QStringLiteral("Yazıcı seçilmedi"),
                         QStringLiteral("Bu bilgisayarda varsayılan yazıcı yok. Listeden bir yazıcı seçin."));
        co_return;
    }
    const EtiketSablonAyari sablon = sablonAyari(*d_);
    DpxOnayAyari soru{
        .metin = QLatin1Char('"') + yazici + QStringLiteral("\" yazıcısına ") + olcu(sablon) +
                 QStringLiteral(" mm bir test etiketi gönderilecek."),
        .maddeler = {
            QStringLiteral("Bir etiket kâğıdı harcanır."),
            QStringLiteral("Kenar çerçevesi ve barkod tam çıkıyorsa ölçü ve yazıcı ayarı doğrudur.")}};
    const QString baslik = QStringLiteral("Test etiketi yazdırılsın mı?");
    const bool evet = co_await dpxOnay(this, baslik, QStringLiteral("Yazdır"), soru);
    if (!evet || !ben || !isVisible())
        co_return;
    // Copied out unrounded; the whole numbers in the question are for reading only.
    const double en = sablon.enMm(), boy = sablon.boyMm();
    auto oldu = std::make_shared<bool>(false);
    std::function<QCoro::Task<>()> eylem = [yazici, en, boy, oldu] {
        return keBayrakla(WindowsYazici::testSayfasi(yazici, boy, en), oldu);
    };
    co_await is(QStringLiteral("test"), std::move(eylem), QStringLiteral("Test etiketi basılamadı"));
    if (ben && *oldu)
        bildir(QStringLiteral("Test etiketi yazıcıya gönderildi"), yazici);
}

} // namespace tarvix
