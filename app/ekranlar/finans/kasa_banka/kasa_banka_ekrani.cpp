/*
 * Draws the cash and bank screen, from the totals and the account cards down to the filtered list
 * of movements, and passes the user's actions on to the windows that write. The summary, the
 * accounts and the list page are separate reads, and yenile redraws the parts from whatever each
 * of them holds at that moment. Their permission blocks are joined to decide which buttons appear.
 * A deletion steps the finance refresh counter when it succeeds or when its outcome is open,
 * rather than editing the rows on screen.
 */
#include "app/ekranlar/finans/kasa_banka/kasa_banka_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/finans/fin_dosya.h"
#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/fin_liste_hatasi.h"
#include "app/ekranlar/finans/fin_sorgu_ekrani.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/kasa_banka/kb_hesap_kartlari.h"
#include "app/ekranlar/finans/kasa_banka/kb_pencereleri.h"
#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/liste_suzgecleri.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_olcusu.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

const QString kGorunmezMetni = QStringLiteral(
    "Kasa & Banka bilgilerini görüntüleme yetkiniz yok. Yöneticinizden \"Nakit\" görüntüleme izni "
    "isteyin.");

// Both indexes follow the column order in sutunlar; a column put in before Giriş must move them
// too.
constexpr int kTarihSutunu = 0;
constexpr int kGirisSutunu = 4; // then the exit and, on one account's list, the balance

// olculen: what each column's cells of the page were measured to need (none: the widths before a
// page is drawn). The date and the amounts are as wide as the page's widest (their caption's word
// at least), so every one is drawn whole and the account and the description share the rest: in
// a 1100 px window no column lies under the row actions' column.
QList<DpxSutun> sutunlar(bool bakiye, const QList<qreal> &olculen = {}) {
    QList<DpxSutun> s{DpxSutun::sabit(QStringLiteral("Tarih"), 96),
                      DpxSutun::esnek(QStringLiteral("Hesap"), 3),
                      DpxSutun::sabit(QStringLiteral("İşlem"), 150),
                      DpxSutun::esnek(QStringLiteral("Açıklama · Belge"), 4),
                      DpxSutun::sabit(QStringLiteral("Giriş"), 118, true),
                      DpxSutun::sabit(QStringLiteral("Çıkış"), 118, true)};
    if (bakiye)
        s << DpxSutun::sabit(QStringLiteral("Bakiye"), 126, true);
    // Taken before the unnamed actions column is added, so that column keeps its 84 whatever was
    // measured. The value is 6 without the balance and 7 with it.
    const int tutarSonu = int(s.size());
    s << DpxSutun::sabit(QString(), 84, true);
    // Only the date and the columns from Giriş on take a measured width; the others keep theirs. A
    // measure of 101.2 becomes 102, as rounding down would cut the text, and a measure of 0 leaves
    // the default.
    for (int c = 0; c < tutarSonu && c < int(olculen.size()); ++c)
        if ((c == kTarihSutunu || c >= kGirisSutunu) && olculen[c] > 0)
            s[c].genislik = std::ceil(olculen[c]);
    return s;
}

QString tutar(double x) {
    return crSayi(x, 2) + QStringLiteral(" ₺");
}

// Summing doubles can leave a residue such as -0.001, which rounds to zero and must not turn a
// balance red. -0.01 is a real kuruş and counts as negative.
bool eksi(double x) {
    return x < -0.004;
}

// The text of the source a linked movement is deleted from.
QString kaynakIpucu(const QString &ref) {
    const QString yer = ref == u"masraf"         ? QStringLiteral("masraf kaydından")
                        : ref == u"cek_senet"    ? QStringLiteral("çek/senet kaydından")
                        : ref == u"cari_hareket" ? QStringLiteral("cari hareketinden")
                                                 : QStringLiteral("kaynağından");
    return QStringLiteral("Kaynağı aç — bu kayıt ") + yer + QStringLiteral(" silinir");
}

} // namespace

KbHareketlerDenetleyici::KbHareketlerDenetleyici(Kapsayici &oturum, KbHareketSorgusu sorgu, QObject *ust)
    : FinListeDenetleyici(kbHareketlerProvider(oturum), std::move(sorgu), ust) {}

KasaBankaEkrani::KasaBankaEkrani(Kapsayici &oturum, KbHareketSorgusu sorgu, QWidget *ust)
    : FinSorguEkrani(oturum, std::move(sorgu), QStringLiteral("KasaBankaEkrani"), sutunlar(false),
                     kDpxDarPencereTabloGenisligi, QStringLiteral("hareketKarti"), ust),
      ozet_(kbOzetProvider(oturum).izle(0)), hesaplarIzleme_(kbHesaplarProvider(oturum).izle(0)) {
    hero_ = new KbHero(this);
    ustuneEkle(hero_);
    bolum_ = new KbHesapBolumu(
        [this](bool v) {
            // The switch is kept on the screen, and yenile hands it back to the section with each
            // draw.
            pasifler_ = v;
            yenile();
        },
        [this](const FinHesap &h, const QString &e) { hesapEylemi(h, e); }, [this] { yeniHesap(); }, this);
    ustuneEkle(bolum_);
    listeyiKur();
    connect(&ozet_.sinyal(), &SaglayiciSinyali::degisti, this, &KasaBankaEkrani::yenile);
    connect(&hesaplarIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, &KasaBankaEkrani::yenile);
    // Comes last because it draws into the hero, the account section, the card and the filter bar
    // without testing whether they exist. It also shows what the reads held before their signals
    // were connected.
    yenile();
}

KasaBankaEkrani::~KasaBankaEkrani() = default;

// Joins the permission blocks key by key, and the later one wins: if the summary says edit is true
// and the list page says false, the result is false. A key found only in an earlier block stays.
// Before any read has answered the result is an empty object, so the user's own rights decide.
Json KasaBankaEkrani::izinler() const {
    Json m = Json::object();
    const auto kat = [&m](const Json &b) {
        if (b.is_object())
            for (auto it = b.begin(); it != b.end(); ++it)
                m[it.key()] = it.value();
    };
    if (ozet_.durum().deger)
        kat(ozet_.durum().deger->izinler);
    if (hesaplarIzleme_.durum().deger)
        kat(hesaplarIzleme_.durum().deger->izinler);
    if (denetleyici_->sonSayfa())
        kat(denetleyici_->sonSayfa()->izinler);
    return m;
}

FinYetki KasaBankaEkrani::yetki() const {
    return finYetki(oturum_, izinler());
}

// An error counts only while its read holds no value, so a failed refresh does not take away a
// screen that already has data. The summary is asked before the accounts, and the first blocking
// error is the one returned.
std::exception_ptr KasaBankaEkrani::engel() const {
    for (std::exception_ptr h : {ozet_.durum().deger ? nullptr : ozet_.durum().hata,
                                 hesaplarIzleme_.durum().deger ? nullptr : hesaplarIzleme_.durum().hata}) {
        if (engelHatasi(h))
            return h;
    }
    return nullptr;
}

// The accounts read is preferred. Until it has a value, the summary's accounts stand in, so the
// windows and the account picker can be filled earlier. With neither the list is empty.
QList<FinHesap> KasaBankaEkrani::hesaplar() const {
    if (hesaplarIzleme_.durum().deger)
        return hesaplarIzleme_.durum().deger->hesaplar;
    if (ozet_.durum().deger)
        return ozet_.durum().deger->hesaplar;
    return {};
}

void KasaBankaEkrani::basligiKur() {
    const FinYetki y = yetki();
    const bool engelli = bool(engel());
    QList<QWidget *> eylemler;
    if (!engelli) {
        if (y.export_)
            eylemler << disaAktarDugmesi(QStringLiteral("Süzgeçteki hareketleri CSV olarak kaydet"));
        if (y.create) {
            auto *v = new DpxDugme({.etiket = QStringLiteral("Virman"),
                                    .simge = Ikon{0xf362},
                                    .eylem = [this] { virman(0); },
                                    .ipucu = QStringLiteral("Hesaplar arası aktarım")});
            v->setObjectName(QStringLiteral("virman"));
            // The filtered account is read when the button is pressed, not when it is made, so a
            // filter changed since then is followed. With account 7 filtered the window is given
            // 7; with no account filter it is given 0.
            auto *h = new DpxDugme({.etiket = QStringLiteral("Manuel Hareket"),
                                    .simge = Ikon{0xf0ec},
                                    .eylem = [this] { hareket(sorgu().hesapId); },
                                    .ipucu = QStringLiteral("Hesaba giriş / çıkış")});
            h->setObjectName(QStringLiteral("manuelHareket"));
            eylemler << v << h
                     << yeniDugmesi(QStringLiteral("Yeni Hesap"),
                                    QStringLiteral("Kasa, banka, POS ya da kredi kartı (Ctrl+N)"),
                                    QStringLiteral("yeniHesap"), [this] { yeniHesap(); });
        }
    }
    basligiKoy(QStringLiteral("kasa"),
               QStringLiteral("Kasa, banka, POS ve kredi kartı hesaplarınızı ve para hareketlerini yönetin."),
               eylemler, y.create && !engelli, [this] { yeniHesap(); });
}

// yenile finds the pickers by the object names given here and uses them without a null test, so a
// name changed here has to change there as well.
void KasaBankaEkrani::filtreleriKur() {
    filtreler_ = new QWidget;
    filtreler_->setObjectName(QStringLiteral("filtreler"));
    auto *d = new SarmaliDuzen(8, 8, false, filtreler_);
    filtreler_->setContentsMargins(16, 4, 16, 10);
    const KbHareketSorgusu &s = sorgu();

    // Starts with the single entry for all accounts; yenile adds the others once accounts have
    // been read.
    seciciKoy<qint64>(d, &KbHareketSorgusu::Degisim::hesapId, s.hesapId,
                      {{0, QStringLiteral("Tüm hesaplar")}}, QStringLiteral("hesapFiltresi"), 210);
    gunKutulariKoy(d, QStringLiteral("Başlangıç"), QStringLiteral("Başlangıç tarihi"),
                   QStringLiteral("Bitiş"), QStringLiteral("Bitiş tarihi"));
    QList<DpxSecenek<QString>> turler{{QString(), QStringLiteral("Tüm işlemler")}};
    // The codes go into the query as they stand, and only virman is labelled here instead of by
    // kbTurEtiketi. The string_view makes the comparison one of text; two char pointers would be
    // compared by address.
    for (const char *t :
         {"tahsilat", "odeme", "masraf", "virman", "manuel", "cek_senet", "vergi", "personel"})
        turler.append({QLatin1String(t), t == std::string_view("virman") ? QStringLiteral("Virman")
                                                                         : kbTurEtiketi(QLatin1String(t))});
    seciciKoy<QString>(d, &KbHareketSorgusu::Degisim::tur, s.tur, turler, QStringLiteral("turFiltresi"), 160);
    auto *yon = new DpxMiniSecim<QString>(s.yon,
                                          {{QString(), QStringLiteral("Tümü")},
                                           {QStringLiteral("giris"), QStringLiteral("Giriş")},
                                           {QStringLiteral("cikis"), QStringLiteral("Çıkış")}},
                                          [this](const QString &y) { filtrele(sorgu().kopya({.yon = y})); });
    yon->setObjectName(QStringLiteral("yonFiltresi"));
    d->addWidget(yon);
    aramaKoy(d, filtreler_, {.arama = {.ipucu = QStringLiteral("Açıklama, belge no ara…")}});
}

void KasaBankaEkrani::yenile() {
    const FinYetki y = yetki();
    // The blocking card in place of everything else.
    if (engelCiz(y, engel(), kGorunmezMetni, {hero_, bolum_}))
        return;

    const auto &oz = ozet_.durum();
    // The error is passed on only when there are no totals, so after a failed refresh the last
    // known ones stay up.
    hero_->goster(oz.deger, oz.deger ? nullptr : oz.hata);
    const auto &hd = hesaplarIzleme_.durum();
    // Unset and empty mean different things here. Unset says that neither read has brought
    // accounts, and only then does the section get the error; an empty list is a valid answer with
    // no accounts in it.
    std::optional<QList<FinHesap>> liste;
    if (hd.deger)
        liste = hd.deger->hesaplar;
    else if (oz.deger)
        liste = oz.deger->hesaplar;
    bolum_->goster({.hesaplar = liste,
                    .hata = liste ? nullptr : hd.hata,
                    .pasifleriGoster = pasifler_,
                    .filtre = sorgu().hesapId,
                    .mesgul = mesgulHesap_,
                    .yetki = y});

    // The filter bar follows the query and the accounts; the account picker's entries only when
    // they changed, so an open list is not reset.
    const KbHareketSorgusu &s = sorgu();
    // Filled only when the filtered account is among those read. Besides the card's heading, it
    // decides below whether the opening and closing balances are shown.
    QString filtreAdi;
    QList<DpxSecenek<qint64>> hesapOgeleri{{0, QStringLiteral("Tüm hesaplar")}};
    for (const FinHesap &h : hesaplar()) {
        hesapOgeleri.append({h.id, h.aktif ? h.ad : h.ad + QStringLiteral(" (pasif)")});
        if (h.id == s.hesapId)
            filtreAdi = h.ad;
    }
    // Made of ids and labels, so a rename or a change to passive counts as much as a new account:
    // "7Kasa" becomes "7Kasa (pasif)" and the entries are set again.
    QString imza;
    for (const auto &o : hesapOgeleri)
        imza += QString::number(o.deger) + o.etiket;
    auto *hesapSecici = filtreler_->findChild<DpxSecici<qint64> *>(QStringLiteral("hesapFiltresi"));
    if (imza != filtreImzasi_) {
        filtreImzasi_ = imza;
        hesapSecici->setOgeler(hesapOgeleri);
    }
    // Set after the entries, so that an account which has only now arrived can be selected.
    hesapSecici->setDeger(s.hesapId);
    filtreler_->findChild<DpxSecici<QString> *>(QStringLiteral("turFiltresi"))->setDeger(s.tur);
    filtreler_->findChild<DpxMiniSecim<QString> *>(QStringLiteral("yonFiltresi"))->setDeger(s.yon);
    kart_->baslikAyarla(
        Ikon{0xf0ec}, QColor::fromRgba(Tema::Palet::mavi600), QStringLiteral("Hesap Hareketleri"),
        filtreAdi.isEmpty() ? QStringLiteral("· tüm hesaplar") : QStringLiteral("· ") + filtreAdi);

    kart_->ayarla(kartGorunumu(*denetleyici_, *suzgec_,
                               {.simge = Ikon{0xf0ec},
                                .metin = s.filtreVar() ? QStringLiteral("Bu süzgeçle eşleşen hareket yok.")
                                                       : QStringLiteral("Henüz hareket yok.")}));
    if (const std::optional<KbHareketListesi> &l = denetleyici_->sonSayfa()) {
        // The label is made inside the callback, when the card asks for it, which is why
        // ozetSeridi_ is tested before its text is set.
        kart_->tabloUstuKoy(QStringLiteral("ozet"), [this]() -> QWidget * {
            ozetSeridi_ = dpxDuzEtiket();
            ozetSeridi_->setObjectName(QStringLiteral("ozetSeridi"));
            ozetSeridi_->setContentsMargins(16, 6, 16, 6);
            ozetSeridi_->setFont(dpxYazi(12.4, QFont::DemiBold));
            return ozetSeridi_;
        });
        if (ozetSeridi_) {
            // The net is the server's when it was sent, else entries less exits: 1500 in and 400
            // out give 1100. Devir and Kapanış appear only with one account filtered and only when
            // the answer holds them, as they describe that account's balance.
            const KbHareketOzeti &o = l->ozet;
            const bool hesapli = !filtreAdi.isEmpty();
            QStringList parcalar;
            if (hesapli && o.devir)
                parcalar << QStringLiteral("Devir: ") + crPara(*o.devir);
            parcalar << QStringLiteral("Giriş: ") + crPara(o.giris)
                     << QStringLiteral("Çıkış: ") + crPara(o.cikis)
                     << QStringLiteral("Net: ") + crPara(o.net.value_or(o.giris - o.cikis));
            if (hesapli && o.kapanis)
                parcalar << QStringLiteral("Kapanış: ") + crPara(*o.kapanis);
            ozetSeridi_->setText(parcalar.join(QStringLiteral("     ")));
            ozetSeridi_->setStyleSheet(
                QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri800)));
        }
        if (kart_->hal() == DpxListeKarti::Hal::liste)
            satirlariCiz(*l);
    }
    // Marks a reload over a page that is already on screen; a first load has no page yet and is
    // not marked.
    yenileniyorAyarla(denetleyici_->yukleniyor() && denetleyici_->sonSayfa());
}

void KasaBankaEkrani::satirlariCiz(const KbHareketListesi &l) {
    const bool bakiye = l.yuruyenBakiye();
    // yenile may run with nothing new in the list, so the rows are rebuilt only when something
    // they depend on differs. The rights are part of the comparison because they decide the row
    // buttons: a right refused since the last draw brings a redraw even when the movements are the
    // same.
    auto cizilecek = std::make_tuple(l.hareketler, bakiye, yetki());
    if (cizilenSatirlar_ == cizilecek)
        return;
    cizilenSatirlar_ = std::move(cizilecek);
    DpxTablo *t = kart_->tablo();
    // The count shows whether the balance column came or went: 7 columns without it, 8 with it.
    // The default widths go in and the old measures are dropped, so the comparison after the loop
    // sets measured widths again.
    if (t->sutunlar().size() != sutunlar(bakiye).size()) {
        t->sutunlariAyarla(sutunlar(bakiye));
        olculenler_.clear();
    }
    const FinYetki y = yetki();
    QPointer<KasaBankaEkrani> ben(this);
    QList<DpxSatir> satirlar;
    satirlar.reserve(l.hareketler.size());
    for (const KbHareket &h : l.hareketler) {
        DpxSatir s;
        s << DpxHucre(crTarih(h.tarih));
        s << DpxHucre(h.hesapAdi.isEmpty() ? QStringLiteral("—") : h.hesapAdi);
        const QColor tr = QColor::fromRgba(kbTurRengi(h.tur));
        QColor zemin = tr;
        zemin.setAlphaF(0.09);
        QList<DpxHucreSatiri> islem{{DpxParca::pill({.metin = h.turEtiket, .arka = zemin, .yazi = tr})}};
        // The arrow gives the direction of the money seen from the row's own account. On an entry
        // it came from the other account ("← Kasa"), on an exit it went there ("→ Banka").
        if (h.virman() && !h.karsiHesapAdi.isEmpty())
            islem.append(
                {DpxParca::metin((h.giris() ? QStringLiteral("← ") : QStringLiteral("→ ")) + h.karsiHesapAdi,
                                 finHucreStili(Tema::Palet::gri500, 0, 11))});
        s << DpxHucre::satirlar(islem);
        DpxParca aciklama = DpxParca::metin(h.aciklama.isEmpty() ? QStringLiteral("—") : h.aciklama);
        // A long description may be cut by its column, so its full text is put in the tooltip.
        // std::get is sure to find the text form, since the part was made by DpxParca::metin just
        // above.
        if (h.aciklama.size() > 60)
            std::get<DpxParca::Metin>(aciklama.icerik).ipucu = h.aciklama;
        QList<DpxHucreSatiri> acik{{aciklama}};
        QStringList alt;
        if (!h.belgeNo.isEmpty())
            alt << h.belgeNo;
        if (!h.kullaniciAdi.isEmpty())
            alt << h.kullaniciAdi;
        if (!alt.isEmpty())
            acik.append({DpxParca::metin(alt.join(QStringLiteral(" · ")),
                                         finHucreStili(Tema::Palet::gri500, 0, 11))});
        s << DpxHucre::satirlar(acik);
        const DpxHucre tire = DpxHucre::metin(QStringLiteral("—"), finHucreStili(Tema::Palet::gri400));
        // giris() picks the column and the other one gets the dash. Both cells are added for each
        // row, so the cells after them stay under their captions.
        s << (h.giris() ? DpxHucre::metin(tutar(h.tutar), finHucreStili(Tema::Palet::yesil700, QFont::Bold))
                        : tire);
        s << (!h.giris()
                  ? DpxHucre::metin(tutar(h.tutar), finHucreStili(Tema::Palet::kirmizi600, QFont::Bold))
                  : tire);
        // The same flag chose the columns, so the number of cells matches the table. A movement
        // without a balance is shown as zero.
        if (bakiye) {
            const double b = h.bakiye.value_or(0);
            s << DpxHucre::metin(
                tutar(b),
                finHucreStili(eksi(b) ? Tema::Palet::kirmizi600 : Tema::Palet::gri900, QFont::Bold));
        }
        DpxHucreSatiri eylemler;
        // A press comes long after this loop, so each button keeps its own copy of the movement
        // and a guarded pointer to the screen. The bare char pointer is enough for the code, as
        // the callers pass string literals.
        const auto eylem = [ben, h](const char *e) {
            return [ben, h, e] {
                if (ben)
                    ben->hareketEylemi(h, QLatin1String(e));
            };
        };
        // A movement that belongs to another record gets one button, leading to that record, and
        // neither edit nor delete, whatever its flags and the user's rights say. Without a route
        // to the source the button gets an empty action.
        if (h.refli()) {
            eylemler << finSatirDugmesi(
                Ikon{0xf35d}, h.kaynakRotasi().isEmpty() ? std::function<void()>() : eylem("kaynak"),
                kaynakIpucu(h.refTuru), Tema::Palet::mavi600);
        } else {
            // The movement's own flag and the user's right must both allow it; the same holds for
            // deleting below.
            if (h.duzenlenebilir && y.edit)
                eylemler << finSatirDugmesi(Ikon{0xf304}, eylem("duzenle"), QStringLiteral("Düzenle"),
                                            Tema::Palet::gri500);
            if (h.silinebilir && y.delete_)
                eylemler << finSatirDugmesi(Ikon{0xf1f8}, eylem("sil"),
                                            h.virman() ? QStringLiteral("Virmanı sil (iki kayıt)")
                                                       : QStringLiteral("Sil"),
                                            Tema::Palet::kirmizi600);
        }
        s << DpxHucre::satirlar({eylemler});
        satirlar << s;
    }
    // The rows are measured before the table gets them, so the widths are in place when they
    // arrive. The columns are set again only when a measure changed, so a redraw with the same
    // needs leaves them alone.
    if (QList<qreal> olculen = dpxSutunIhtiyaclari(*t, satirlar); olculen != olculenler_) {
        olculenler_ = std::move(olculen);
        t->sutunlariAyarla(sutunlar(bakiye, olculenler_));
    }
    t->satirlariAyarla(std::move(satirlar));
}

QCoro::Task<> KasaBankaEkrani::disaAktar() {
    // The query is read inside the callback, so the export follows the filter in force when the
    // request is made.
    return listeyiDisaAktar([this] { return kbIstemciProvider(oturum_).disaAktar(sorgu()); },
                            QStringLiteral("kasa-banka-hareketleri-"));
}

void KasaBankaEkrani::yeniHesap() {
    kbHesapPenceresi(this, oturum_);
}

void KasaBankaEkrani::virman(qint64 kaynak) {
    kbVirmanPenceresi(this, oturum_, hesaplar(), kaynak);
}

void KasaBankaEkrani::hareket(qint64 hesap) {
    kbHareketPenceresi(this, oturum_, hesaplar(), hesap);
}

void KasaBankaEkrani::hesapEylemi(const FinHesap &h, const QString &e) {
    if (e == u"hareket") {
        hareket(h.id);
    } else if (e == u"virman") {
        virman(h.id);
    } else if (e == u"hareketler") {
        // Works as a toggle: with account 7 filtered, choosing 7 again gives 0 and shows all
        // accounts, while choosing 3 moves the filter to 3.
        filtrele(sorgu().kopya({.hesapId = sorgu().hesapId == h.id ? 0 : h.id}));
    } else if (e == u"duzenle") {
        kbHesapPenceresi(this, oturum_, h);
    } else if (e == u"sil" || e == u"aktif") {
        QPointer<KasaBankaEkrani> ben(this);
        // Marks this account as busy. Deletion is handed the marker to use at its own moments,
        // while activation sets it here before its request starts.
        const std::function<void(bool)> mesgul = satirIsareti(mesgulHesap_, h.id);
        if (e == u"sil") {
            kbHesapSil(this, oturum_, h, mesgul);
        } else {
            mesgul(true);
            // The lambda captures nothing, because its object is gone at the end of this statement
            // while the coroutine may still be waiting. Parameters are copied into the coroutine's
            // frame and live as long as it does. The screen can close during the wait, so its
            // pointer is tested before the busy mark is cleared.
            [](QPointer<KasaBankaEkrani> ekran, Kapsayici *oturum, FinHesap hesap) -> QCoro::Task<> {
                co_await kbHesapAktifEt(ekran, *oturum, hesap);
                if (ekran) {
                    ekran->mesgulHesap_ = 0;
                    ekran->yenile();
                }
            }(ben, &oturum_, h);
        }
    }
}

void KasaBankaEkrani::hareketEylemi(const KbHareket &h, const QString &e) {
    if (e == u"kaynak") {
        if (const QString r = h.kaynakRotasi(); !r.isEmpty())
            tklBaglantiAc(oturum_, r);
    } else if (e == u"duzenle") {
        kbHareketPenceresi(this, oturum_, hesaplar(), 0, h);
    } else if (e == u"sil") {
        // The returned task is not awaited: the deletion runs on by itself and reports to the user
        // from within.
        kbHareketSil(this, oturum_, h);
    }
}

// Asks for confirmation, sends the deletion and reports how it ended. True means the server
// answered with a result, even if the screen or the session went away meanwhile; a "no", a failure
// and a screen closed before sending give false. The movement comes by value, as the caller's may
// be gone after the first wait.
QCoro::Task<bool> kbHareketSil(QWidget *baglam, Kapsayici &oturum, KbHareket h) {
    // Both can be destroyed during a wait, so they are tested afterwards before they are used
    // again.
    QPointer<QWidget> ekran = baglam;
    QPointer<Kapsayici> k(&oturum);
    const bool virman = h.virman();
    DpxOnayAyari ayar;
    ayar.tehlike = true;
    ayar.metin = crTarih(h.tarih) + QStringLiteral(" · ") + h.hesapAdi + QStringLiteral(" · ") +
                 (h.giris() ? QStringLiteral("+") : QStringLiteral("\u2212")) + crPara(h.tutar);
    if (virman) {
        // Puts the names in the direction of the money, whichever of the two rows was chosen.
        // Deleting the entry row of Banka with Kasa as the other account reads "Kasa → Banka", and
        // so does deleting the exit row of Kasa.
        const QString kaynak = h.giris() ? h.karsiHesapAdi : h.hesapAdi;
        const QString hedef = h.giris() ? h.hesapAdi : h.karsiHesapAdi;
        ayar.maddeler << QStringLiteral("Virman iki kayıttan oluşur (") + kaynak + QStringLiteral(" → ") +
                             hedef + QStringLiteral("); İKİSİ birlikte silinir.");
    } else {
        // Deleting undoes the movement: without the entry the balance falls, without the exit it
        // rises.
        ayar.maddeler << QStringLiteral("Hesap bakiyesi bu tutar kadar ") +
                             (h.giris() ? QStringLiteral("azalır") : QStringLiteral("artar")) + u'.';
    }
    ayar.maddeler << QStringLiteral("Bu işlem geri alınamaz.");
    const QString baslik =
        virman ? QStringLiteral("Virman silinsin mi?") : QStringLiteral("Hareket silinsin mi?");
    const QString dugme = QStringLiteral("Evet, sil");
    const bool evet = co_await dpxOnay(baglam, baslik, dugme, std::move(ayar));
    // Nothing has been sent yet, so a screen closed while the question was open counts as a "no".
    if (!evet || !ekran || !k)
        co_return false;
    KbIstemci *istemci = &kbIstemciProvider(oturum);
    // Taken only after the confirmation, under a key that names the movement, such as
    // "hareket-sil:42".
    const QString id = kbKimlikler(oturum).hareketSil.al(QStringLiteral("hareket-sil:%1").arg(h.id));
    // A failure comes back in the answer's hata instead of being thrown, so the steps below run
    // for both outcomes.
    QCoro::Task<IstekYaniti<KbYazmaSonucu>> gorev = yanitiBekle(istemci->hareketSil(h.id, id));
    const IstekYaniti<KbYazmaSonucu> yanit = co_await std::move(gorev);
    const std::optional<KbYazmaSonucu> &s = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    // Reported before the screen is looked at, so the outcome is recorded even when the user has
    // already left. A null hata stands for success.
    if (k)
        kbKimlikler(*k).hareketSil.sonuc(hata);
    if (!k)
        co_return bool(s);
    if (s) {
        // Stepped before the screen test, because other finance reads have to follow the deletion
        // even if this screen has closed.
        finTazele(*k);
        if (ekran) {
            const QString t = s->mesaj.isEmpty() ? QStringLiteral("Hareket silindi") : s->mesaj;
            // The warning is passed as the message, so a partial failure opens a window, and true
            // is returned only once that has been dealt with.
            co_await finSonucBildir(ekran, t, s->uyari);
        }
        co_return true;
    }
    const FinHata f = FinHata::den(hata);
    // An open outcome reloads the list, which shows whether the movement is still there.
    if (f.belirsiz())
        finTazele(*k);
    if (!ekran)
        co_return false;
    QString metin = f.message();
    const Json kaynak = f.kaynak();
    // A 409 that names a source gets a line saying where to delete the record, built from the
    // source's ad or tur: an ad of "Masraf 12" adds "Kaydı kaynağından (Masraf 12) silin." The
    // line is left out when the server's own message already contains "kaynağından", so the advice
    // is not given twice.
    if (f.kod() == 409 && !kaynak.empty() && !metin.contains(QStringLiteral("kaynağından"))) {
        const QString ad = crIlk(kaynak, {"ad", "tur"});
        metin += QStringLiteral("\nKaydı kaynağından (") + ad + QStringLiteral(") silin.");
    }
    const QString hb = QStringLiteral("Hareket silinemedi");
    co_await dpxHata(ekran, hb, metin);
    co_return false;
}

} // namespace tarvix
