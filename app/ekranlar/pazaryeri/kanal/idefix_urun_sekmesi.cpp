/*
 * Builds the product tab and redraws it from the state its controller holds. The constructor makes
 * the widgets once, ties the controller's degisti signal to ciz() and starts the first read; ciz()
 * then fills them again whenever that signal comes. User actions run the other way: a button or
 * switch builds an IdfYazim, yazimCalistir() puts it through the shared row-action flow with its
 * question, and yazimGonder() hands it to the controller. The flows are coroutines that hold the
 * tab by QPointer, because the tab can be destroyed while a window or a request is still open. The
 * price window at the end returns a checked IdfFiyat for one of these flows.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_sekmesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_penceresi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_parcalar.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_toplu_penceresi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_sor.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Takes one badge colour and uses it twice: in full for the text, and through saydam with 0x1F (31
// of 255, about an eighth) for the background. Both go through fromRgba because that call keeps
// the alpha part, which a QColor made directly from a QRgb would drop.
DpxPill::Veri pill(const IdfRozet &r) {
    return {.metin = r.metin,
            .arka = QColor::fromRgba(Tema::saydam(r.renk, 0x1F)),
            .yazi = QColor::fromRgba(r.renk)};
}

DpxYaziStili gri(qreal boyut = 11.5) {
    return {.boyut = boyut, .renk = QColor::fromRgba(P::gri500)};
}

// The keys are the tails of write paths, such as "/fiyat" for "/kanal-idefix/urun/fiyat" built by
// idfFiyatYazimi. ciz() uses the name in the line of a write whose outcome is open, so a path
// changed in a builder has to be changed here too.
QString eylemAdi(const QString &yol) {
    return kanalYazimAdi(yol, {{u"/fiyat", QStringLiteral("Fiyat gönderimi")},
                               {u"/satis", QStringLiteral("Satış durumu")},
                               {u"/stok/ayar", QStringLiteral("Stok gönderimi ayarı")},
                               {u"/urun/gonder", QStringLiteral("Ürün gönderimi")}});
}

// The channel's write as the row action's send; none when another write holds the list.
QCoro::Task<SatirYaniti> yazimGonder(QPointer<IdefixUrunSekmesi> ekran, IdfYazim y) {
    // Starts as "given up", so a tab that is gone before the send gives that answer and nothing is
    // written.
    SatirYaniti r{.sonuc = SatirSonucu::vazgecildi};
    if (!ekran)
        co_return r;
    QCoro::Task<std::optional<KanalYazimSonucu>> is = ekran->denetleyici().yaz(std::move(y));
    const std::optional<KanalYazimSonucu> s = co_await std::move(is);
    // An empty optional means the write did not start because another one was running; it is kept
    // apart from a refusal by the server.
    if (!s) {
        r.sonuc = SatirSonucu::mesgul;
        co_return r;
    }
    // Success and error map one to one, and whatever else the controller reports becomes
    // "uncertain". The text then goes to mesaj only on success; for an error and for an uncertain
    // outcome alike it goes to hata.
    r.sonuc = s->sonuc == KanalSonuc::tamam  ? SatirSonucu::kaydedildi
              : s->sonuc == KanalSonuc::hata ? SatirSonucu::reddedildi
                                             : SatirSonucu::belirsiz;
    (s->sonuc == KanalSonuc::tamam ? r.mesaj : r.hata) = s->metin;
    co_return r;
}

// The common path of the tab's writes: the sync button, the stock switch, the row actions and the
// answered windows end here. It leaves without a question when the tab is gone or the controller
// is busy. With sor false the write's question fields are not passed on, so satirEylemi gets no
// question text.
QCoro::Task<> yazimCalistir(QPointer<IdefixUrunSekmesi> ekran, IdfYazim y, bool sor) {
    if (!ekran || ekran->denetleyici().mesgul())
        co_return;
    // The list's own lock keeps one write at a time; the controller reads the page again after a
    // success.
    SatirEylemiAyari ayar{.anahtar = y.yol,
                          .hataBasligi = y.basarisizBaslik,
                          .belirsizBasligi = QStringLiteral("Sonuç belirsiz")};
    if (sor) {
        ayar.soruBasligi = y.onayBaslik;
        ayar.soruDugmesi = y.onayDugme;
        ayar.soru = {.metin = y.onayMetin, .maddeler = y.maddeler, .tehlike = y.tehlike};
    }
    // y is moved into the lambda last, since the path, titles and question above are read from it.
    // The lambda is not mutable, so each call passes a copy to yazimGonder and the captured write
    // stays whole.
    ayar.gonder = [ekran, y = std::move(y)] {
        return yazimGonder(ekran, y);
    };
    const SatirSonucu s = co_await satirEylemi(ekran, std::move(ayar));
    Q_UNUSED(s)
}

// The row's write made of the user's answer (a question or a window), confirmed first; no answer,
// nothing.
template <class Cevap>
QCoro::Task<> cevapliYaz(QPointer<IdefixUrunSekmesi> ekran, QCoro::Task<std::optional<Cevap>> soru,
                         IdfUrunSatiri s, IdfYazim (*yazim)(const IdfUrunSatiri &, const Cevap &)) {
    // The question can stay open for as long as the user likes, so the tab is tested again after
    // this wait and before anything touches it.
    const std::optional<Cevap> cevap = co_await std::move(soru);
    if (!ekran || !cevap)
        co_return;
    // The write is built only now, from the row as it was when the user pressed the button plus
    // the answer. It passes sor as true, so the user confirms the finished write after answering.
    QCoro::Task<> t = yazimCalistir(ekran, yazim(s, *cevap), true);
    co_await std::move(t);
}

// Asks for a stock code or barcode and turns it into a matching write through idfEsleYazimi. The
// barcode is read into the question before the row is moved into cevapliYaz; swapping these two
// steps would show an emptied row.
QCoro::Task<> esleSor(QPointer<IdefixUrunSekmesi> ekran, IdfUrunSatiri s) {
    QCoro::Task<std::optional<QString>> soru =
        dpxSor(ekran, QStringLiteral("Stok kartına eşle"), QStringLiteral("Stok kodu ya da barkod"),
               {.metin = QStringLiteral("Bu idefix ürünü (") + s.barkod +
                         QStringLiteral(
                             ") hangi stok kartına eşlensin? Stok kartının KODUNU ya da BARKODUNU yazın."),
                .bosHata = QStringLiteral("Bir değer yazın.")});
    QCoro::Task<> t = cevapliYaz(ekran, std::move(soru), std::move(s), idfEsleYazimi);
    co_await std::move(t);
}

// Opens the price window with the row's title and starting price, then passes the answer to
// idfFiyatYazimi. The row is taken by value, so it outlives a redraw that replaces the table cells
// while the window is open.
QCoro::Task<> fiyatSor(QPointer<IdefixUrunSekmesi> ekran, IdfUrunSatiri s) {
    QCoro::Task<std::optional<IdfFiyat>> pencere = idfFiyatPenceresi(ekran, s.baslik, s.baslangicFiyati());
    QCoro::Task<> t = cevapliYaz(ekran, std::move(pencere), std::move(s), idfFiyatYazimi);
    co_await std::move(t);
}

// Repeats an open write by its key alone; the controller holds the request that belongs to it.
// After the wait ekran.data() is null if the tab has been destroyed meanwhile, so the result call
// receives a plain pointer that may be null.
QCoro::Task<> ayniyiGonder(QPointer<IdefixUrunSekmesi> ekran, QString anahtar) {
    QCoro::Task<std::optional<KanalYazimSonucu>> is = ekran->denetleyici().ayniyiGonder(std::move(anahtar));
    std::optional<KanalYazimSonucu> s = co_await std::move(is);
    QCoro::Task<> goster = kanalSonucuGoster(ekran.data(), std::move(s), QStringLiteral("Gönderilemedi"));
    co_await std::move(goster);
}

// A submission window: the page is read again only when it answers true; an open outcome is
// listed under the table from the flow.
QCoro::Task<> pencereAc(QPointer<IdefixUrunSekmesi> ekran, QCoro::Task<std::optional<bool>> pencere) {
    // Three answers lead to two outcomes: true reads the page again, while false and no answer
    // only cause a redraw.
    const std::optional<bool> s = co_await std::move(pencere);
    if (!ekran)
        co_return;
    if (s && *s) {
        QCoro::Task<> t = ekran->denetleyici().yukle();
        co_await std::move(t);
    } else if (ekran) {
        // Emitting the controller's signal runs ciz() without a request to the server. That is
        // enough to show a write which the window left open, because ciz() asks the controller for
        // its open writes each time.
        Q_EMIT ekran->denetleyici().degisti();
    }
}

} // namespace

// Builds the widgets from top to bottom in the order they appear on screen. The connection, the
// first ciz() and the first read have to stay at the end, because ciz() uses nearly every member
// pointer set here. The controller is created in the initializer list, as callbacks made below
// already refer to d_.
IdefixUrunSekmesi::IdefixUrunSekmesi(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(new IdefixUrunDenetleyici(oturum, this)) {
    setObjectName(QStringLiteral("idf-urunler"));
    eski_ = kanalEskiBandi(this);
    iskelet_ = kanalSekmeIskeleti(this, eski_, [this] { QCoro::Task<> t = d_->yukle(); });
    QWidget *icerik = iskelet_.icerik;
    QVBoxLayout *ic = iskelet_.ic;
    ortam_ = dpxPikselEtiketi(QStringLiteral("idefix test (stage) ortamına bağlı: stok/fiyat test mağazasına "
                                             "gönderilir; test siparişleri depo stoğunu düşürmez."),
                              13, QFont::Medium, P::mavi600, icerik);
    ortam_->setWordWrap(true);
    ic->addWidget(ortam_);
    kutular_ = new QWidget(icerik);
    kutularDuzeni_ = new SarmaliDuzen(10, 10, false, kutular_);
    // Icons and tones are paired by position with the list from idfOzetKutulari(). A tile added or
    // moved there needs the same change here and in the loop count of 6.
    static const std::pair<Ikon, DpxRenk::Ton> kKutular[] = {
        {Ikon{0xf466}, DpxRenk::mavi},  {Ikon{0xf519}, DpxRenk::yesil},   {Ikon{0xf0c1}, DpxRenk::mor},
        {Ikon{0xf254}, DpxRenk::amber}, {Ikon{0xf071}, DpxRenk::kirmizi}, {Ikon{0xf021}, DpxRenk::camgobegi}};
    // An empty object is enough here, since only the titles and keys are used; the numbers arrive
    // in ciz().
    const QList<IdfOzetKutusu> basliklar = idfOzetKutulari(Json::object());
    for (int i = 0; i < 6; ++i) {
        auto *k = new DpxKpi(
            {.simge = kKutular[i].first, .ton = kKutular[i].second, .baslik = basliklar[i].baslik}, kutular_);
        k->setFixedWidth(210);
        k->setObjectName(QStringLiteral("idf-ozet-") + basliklar[i].anahtar);
        kutularDuzeni_->addWidget(k);
    }
    ic->addWidget(kutular_);

    const auto [kartIci, k] = kanalFiltreKarti();
    QHBoxLayout *arac =
        kanalAracSatiri(QStringLiteral("Barkod, başlık, stok kodu"), QStringLiteral("idf-arama"), 240,
                        [this](const QString &m) { d_->aramaYaz(m); });
    cipler_ = new QWidget(kartIci);
    ciplerDuzeni_ = new SarmaliDuzen(6, 6, false, cipler_);
    arac->addStretch(1);
    auto *adet = new DpxSecici<int>(
        50,
        {{20, QStringLiteral("20 satır")},
         {50, QStringLiteral("50 satır")},
         {100, QStringLiteral("100 satır")},
         {200, QStringLiteral("200 satır")}},
        [this](const int &a) { d_->adetSec(a); }, kartIci);
    adet->setObjectName(QStringLiteral("idf-adet"));
    adet->setFixedWidth(110);
    arac->addWidget(adet);
    arac->addWidget(kanalYenileDugmesi(d_, QStringLiteral("idf-yenile")));
    // A dropped QCoro task does not stop its coroutine, so the local t may go out of scope at once
    // while the question and the request carry on. The other button handlers in this class rely on
    // the same behaviour.
    senkron_ =
        kanalSenkronDugmesi(QStringLiteral("Ürünleri Senkronla"), QStringLiteral("idf-senkron"),
                            [this] { QCoro::Task<> t = yazimCalistir(this, idfSenkronYazimi(), true); });
    arac->addWidget(senkron_);
    toplu_ = new DpxDugme({.etiket = QStringLiteral("Toplu Ürün Gönder"),
                           .simge = Ikon{0xf093},
                           .birincil = true,
                           .eylem = [this] {
                               topluGonder();
                           }});
    toplu_->setObjectName(QStringLiteral("idf-toplu"));
    arac->addWidget(toplu_);
    k->addLayout(arac);
    // The chips take a line of their own, so the buttons above never squeeze them.
    k->addWidget(cipler_);
    // The tick is a request and not yet a setting: stokAyar() puts the box back and asks first.
    // Users without write permission get the text line below it instead, and ciz() shows one of
    // the two.
    stokKutusu_ = new DpxOnayKutusu(
        false, QStringLiteral("Depo stoğunu idefix'e gönder"),
        QStringLiteral("Açıkken depo stoğu (ve bilinen idefix fiyatı) her dakika idefix'e gönderilir"),
        [this](bool ac) { stokAyar(ac); }, kartIci);
    stokKutusu_->setObjectName(QStringLiteral("idf-stok-gonder"));
    stokKutusu_->setFixedWidth(420);
    k->addWidget(stokKutusu_);
    stokMetni_ = dpxPikselEtiketi({}, 13, QFont::Normal, P::gri500, kartIci);
    k->addWidget(stokMetni_);
    senkronSatiri_ = dpxPikselEtiketi({}, 12, QFont::Normal, P::gri500, kartIci);
    senkronSatiri_->setWordWrap(true);
    k->addWidget(senkronSatiri_);
    bos_ =
        new DpxBos(Ikon{0xf466},
                   QStringLiteral("Ürün yok. idefix'teki ürünleri almak için Ürünleri Senkronla."), kartIci);
    k->addWidget(bos_);
    // The table starts without columns, because whether the action column belongs in it depends on
    // the permission known at drawing time. The first ciz() with data finds the count different
    // and sets them.
    tablo_ = new DpxTablo({}, 1560, kartIci);
    tablo_->setObjectName(QStringLiteral("idf-tablo"));
    gorseller_ = new IdfGorselOnbellegi(oturum, tablo_);
    k->addWidget(tablo_);
    sayfalama_ = new DpxSayfalama({.etiketli = true, .kenar = {}}, kartIci);
    sayfalama_->setObjectName(QStringLiteral("idf-sayfalama"));
    k->addWidget(sayfalama_);
    // The open stock and price writes, under the list so that nothing above them moves.
    acikBant_ = kanalSutun(kartIci, acikDuzeni_, 6);
    k->addWidget(acikBant_);
    ic->addWidget(new DpxKart(kartIci));

    auto *islemIci = new QWidget;
    auto *ii = new QVBoxLayout(islemIci);
    ii->setContentsMargins(16, 14, 16, 14);
    ii->addWidget(dpxPikselEtiketi(QStringLiteral("Son idefix işlemleri (asenkron)"), 15, QFont::DemiBold,
                                   P::gri900, islemIci));
    // These seven columns are fixed, and the rows built at the end of ciz() must list their cells
    // in the same order.
    islemler_ = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Tür"), 2), DpxSutun::esnek(QStringLiteral("İşlem no"), 3),
         DpxSutun::sabit(QStringLiteral("Durum"), 110), DpxSutun::sabit(QStringLiteral("Kalem"), 70, true),
         DpxSutun::sabit(QStringLiteral("Hata"), 70, true), DpxSutun::sabit(QStringLiteral("Gönderim"), 130),
         DpxSutun::sabit(QStringLiteral("Sonuç"), 130)},
        860, islemIci);
    islemler_->setObjectName(QStringLiteral("idf-islemler"));
    ii->addWidget(islemler_);
    islemKarti_ = new DpxKart(islemIci);
    ic->addWidget(islemKarti_);

    // Connected before the read starts, so that no change announced by yukle() is missed; a QCoro
    // coroutine runs at once up to its first real wait.
    connect(d_, &IdefixUrunDenetleyici::degisti, this, &IdefixUrunSekmesi::ciz);
    ciz();
    QCoro::Task<> t = d_->yukle();
}

IdefixUrunSekmesi::~IdefixUrunSekmesi() = default;

// Example: sending is off and the user ticks the box. It goes back to unticked, the question for
// switching on appears, and only a successful write followed by a new read lets ciz() tick it. A
// refusal or an error therefore needs no undo step.
void IdefixUrunSekmesi::stokAyar(bool ac) {
    // The box shows the server's value until a read brings a new one.
    stokKutusu_->setDeger(d_->stokGonder());
    QCoro::Task<> t = yazimCalistir(this, idfStokAyarYazimi(ac), true);
}

// Reached from the row action "Tekrar Gönder" and open to other callers too, which is why it tests
// the busy state itself. The window's answer goes to pencereAc(), which decides between a new read
// and a redraw.
void IdefixUrunSekmesi::tekGonder(qint64 kartId, const QString &ad) {
    if (d_->mesgul())
        return;
    QCoro::Task<> t = pencereAc(this, idfGonderPenceresi(this, oturum_, *d_, kartId, ad));
}

void IdefixUrunSekmesi::topluGonder() {
    if (d_->mesgul())
        return;
    QCoro::Task<> t = pencereAc(this, idfTopluPenceresi(this, oturum_, *d_));
}

// Turns a row button into its flow. The kind travels as an int because the header does not declare
// IdfEylem; the value must come from that enum, as it does in ciz(). Matching and price need an
// answer first and have flows of their own, resending opens a window, and the rest go straight to
// calistir() with a ready write.
void IdefixUrunSekmesi::eylem(const IdfUrunSatiri &s, int tur) {
    // Buttons drawn while the controller was idle can still be pressed after a write has begun, so
    // the state is tested again at the moment of the click.
    if (d_->mesgul())
        return;
    switch (IdfEylem(tur)) {
    case IdfEylem::esle: {
        QCoro::Task<> t = esleSor(this, s);
        return;
    }
    case IdfEylem::fiyat: {
        QCoro::Task<> t = fiyatSor(this, s);
        return;
    }
    // Approve and reject share one builder, as do opening and closing for sale; the flag picks the
    // texts and the value sent. sor is left at its default, so each of them is confirmed first.
    case IdfEylem::onayla:
        return calistir(idfKararYazimi(s, true));
    case IdfEylem::reddet:
        return calistir(idfKararYazimi(s, false));
    case IdfEylem::satisAc:
        return calistir(idfSatisYazimi(s, true));
    case IdfEylem::satisKapat:
        return calistir(idfSatisYazimi(s, false));
    case IdfEylem::kaldir:
        return calistir(idfKaldirYazimi(s));
    case IdfEylem::tekrarGonder:
        return tekGonder(s.stokKartId, s.baslik);
    }
}

void IdefixUrunSekmesi::calistir(IdfYazim y, bool sor) {
    QCoro::Task<> t = yazimCalistir(this, std::move(y), sor);
}

// Redraws the whole tab from the controller, with no memory of what was shown before. Chips and
// open-write lines are deleted and made again, while tiles, tables and buttons are kept and given
// new values. It runs on each degisti, so it must stay free of writes and reads to the server.
void IdefixUrunSekmesi::ciz() {
    const std::optional<Json> &veri = d_->veri();
    // The progress mark needs both a running read and data already on screen; during the first
    // read there is no data and it stays off.
    kanalIlerlemeAyarla(iskelet_.ilerleme, d_->yukleniyor() && veri);
    kanalEskiAyarla(eski_, bool(veri), d_->hata());
    // Everything below dereferences veri, so this return must stay ahead of it. Until there is
    // data the skeleton gets the error, if there is one, and the content is left alone.
    if (!iskelet_.ayarla(bool(veri), d_->hata()))
        return;
    const Json &v = *veri;
    const bool yazabilir = d_->yazabilir();
    const bool mesgul = d_->mesgul();
    ortam_->setVisible(azS(azAlan(v, "ortam")) == u"stage");
    const QList<IdfOzetKutusu> ozet = idfOzetKutulari(azM(azAlan(v, "ozet")));
    // Bounded by both lists, and the cast skips a layout item that is not a tile, so a mismatch in
    // length cannot reach past the end. Tiles and numbers are matched by position.
    for (int i = 0; i < ozet.size() && i < kutularDuzeni_->count(); ++i)
        if (auto *kpi = qobject_cast<DpxKpi *>(kutularDuzeni_->itemAt(i)->widget()))
            kpi->degerAyarla(QLocale(QLocale::Turkish).toString(ozet[i].sayi), {});

    dpxDuzeniBosalt(ciplerDuzeni_);
    for (const auto &[anahtar, etiket] : idfFiltreler()) {
        // The lambda needs its own copy of the key: the list returned by idfFiltreler() is gone
        // after the loop, while the chip lives until the next redraw.
        const QString a = anahtar;
        auto *c = new PzmCip(
            etiket, std::nullopt, d_->filtre() == a, QColor::fromRgba(P::mavi600),
            [this, a] { d_->filtreSec(a); }, QString(), cipler_);
        c->setObjectName(QStringLiteral("idf-filtre-") + a);
        ciplerDuzeni_->addWidget(c);
    }
    // Permission decides whether the write controls are seen, and the busy state decides whether
    // they can be used.
    senkron_->setVisible(yazabilir);
    senkron_->setEnabled(!mesgul);
    senkron_->setEtiket(mesgul ? QStringLiteral("İşleniyor") : QStringLiteral("Ürünleri Senkronla"));
    toplu_->setVisible(yazabilir);
    toplu_->setEnabled(!mesgul);
    stokKutusu_->setVisible(yazabilir);
    stokKutusu_->setEnabled(!mesgul);
    // Set on each redraw, so the box follows the value the controller holds and not the last
    // click.
    stokKutusu_->setDeger(d_->stokGonder());
    stokMetni_->setVisible(!yazabilir);
    stokMetni_->setText(d_->stokGonder() ? QStringLiteral("Depo stoğu idefix'e gönderiliyor.")
                                         : QStringLiteral("Otomatik stok gönderimi kapalı."));
    const QString katalog = azS(azAlan(v, "son_katalog"));
    senkronSatiri_->setText(QStringLiteral("Son senkron: ") +
                            (katalog.isEmpty() ? QStringLiteral("henüz yok") : azTarih(katalog)) +
                            QStringLiteral(" · idefix ürün bilgisi (başlık, görsel, kategori) API ile "
                                           "güncellenemez; yalnız stok ve fiyat."));

    QList<DpxSutun> sutunlar{DpxSutun::esnek(QStringLiteral("Ürün"), 3),
                             DpxSutun::sabit(QStringLiteral("Barkod / Stok kodu"), 170),
                             DpxSutun::sabit(QStringLiteral("idefix durumu"), 180),
                             DpxSutun::sabit(QStringLiteral("idefix fiyat"), 110, true),
                             DpxSutun::sabit(QStringLiteral("idefix stok"), 80, true),
                             DpxSutun::sabit(QStringLiteral("Stok kartı"), 190),
                             DpxSutun::sabit(QStringLiteral("Depo"), 60, true),
                             DpxSutun::sabit(QStringLiteral("Gönderim"), 110)};
    if (yazabilir)
        sutunlar << DpxSutun::sabit(QStringLiteral("İşlem"), 340);
    // Comparing the counts is enough, because the only difference between the two layouts is the
    // action column: 8 columns for a reader, 9 for a user who may write. Columns are thus set
    // again only when the permission changes, along with the narrower minimum width for 8.
    if (tablo_->sutunlar().size() != sutunlar.size()) {
        tablo_->sutunlariAyarla(sutunlar);
        tablo_->enAzGenislikAyarla(yazabilir ? 1560 : 1200);
    }
    const QList<IdfUrunSatiri> satirlar = d_->satirlar();
    // Exactly one of the empty notice and the table is visible.
    bos_->setVisible(satirlar.isEmpty());
    tablo_->setVisible(!satirlar.isEmpty());
    const QColor kirmizi = QColor::fromRgba(P::kirmizi600);
    QList<DpxSatir> hucreler;
    hucreler.reserve(satirlar.size());
    for (const IdfUrunSatiri &s : satirlar) {
        DpxHucreSatiri ilk;
        // Only an address of the web gets a picture; any other leaves no gap.
        if (s.gorselUrl.startsWith(u"http"))
            ilk << gorseller_->parca(s.gorselUrl, 36);
        ilk << DpxParca::metin(s.baslik.isEmpty() ? QStringLiteral("—") : s.baslik);
        // A cell is a list of lines. The first holds the picture, if any, and the title; an error
        // from the pool is added below it in red.
        QList<DpxHucreSatiri> urun{ilk};
        if (!s.havuzHata.isEmpty())
            urun << DpxHucreSatiri{DpxParca::metin(s.havuzHata, {.boyut = 11.5, .renk = kirmizi})};
        QList<DpxHucreSatiri> barkod{{DpxParca::metin(s.barkod, {.mono = true})}};
        if (!s.stokKodu.isEmpty())
            barkod << DpxHucreSatiri{DpxParca::metin(s.stokKodu, gri())};
        // The two badges are independent, so a product can carry both: present in the inventory
        // and closed for sale. The pool label goes on a line of its own below them.
        DpxHucreSatiri rozetler;
        if (s.envanterde)
            rozetler << DpxParca::pill(pill({QStringLiteral("Satışta"), idf_renk::yesil}));
        if (s.satisKapali)
            rozetler << DpxParca::pill(pill({QStringLiteral("Satışa kapalı"), idf_renk::kirmizi}));
        QList<DpxHucreSatiri> durum;
        if (!rozetler.isEmpty())
            durum << rozetler;
        if (!s.havuzEtiket.isEmpty())
            durum << DpxHucreSatiri{DpxParca::metin(s.havuzEtiket, gri())};
        QList<DpxHucreSatiri> fiyat{{DpxParca::metin(s.fiyat ? azPara(*s.fiyat) : QStringLiteral("—"))}};
        // The list price is shown, struck through, only when it is above the sale price: 120 over
        // 90 gives a second line, while 90 over 90 or a product without a price gives none.
        if (s.fiyat && s.listeFiyat > *s.fiyat) {
            DpxYaziStili st = gri();
            st.ustuCizili = true;
            fiyat << DpxHucreSatiri{DpxParca::metin(azPara(s.listeFiyat), st)};
        }
        DpxHucre kart = s.esli() ? DpxHucre::satirlar({{DpxParca::metin(s.kartMetni())},
                                                       {DpxParca::metin(s.kartAltMetni(), gri())}})
                                 : DpxHucre::metin(QStringLiteral("Eşlenmemiş"), gri(12.8));
        const std::optional<IdfRozet> g = idfGonderimRozeti(s);
        DpxHucre gonderim =
            g ? DpxHucre::parca(DpxParca{DpxParca::Pill{pill(*g), s.sonHata}}) : DpxHucre("—");
        // The order of the cells must follow sutunlar above. The action cell is added last under
        // the same permission as its column, which keeps both at the same count. The warehouse
        // stock is shown only for a matched product, since it belongs to the card.
        DpxSatir satir{DpxHucre::satirlar(urun),
                       DpxHucre::satirlar(barkod),
                       DpxHucre::satirlar(durum),
                       DpxHucre::satirlar(fiyat),
                       s.stok ? QString::number(*s.stok) : QStringLiteral("—"),
                       kart,
                       s.esli() ? QString::number(s.depo) : QStringLiteral("—"),
                       gonderim};
        if (yazabilir) {
            DpxHucreSatiri dugmeler;
            for (const IdfDugme &b : idfSatirDugmeleri(s)) {
                // Stays an empty function while a write is running, so the button is drawn grey
                // and has nothing to call.
                std::function<void()> eylem;
                // The row is captured by value, because satirlar ends with this redraw and the
                // click comes later.
                if (!mesgul)
                    eylem = [this, s, t = int(b.eylem)] {
                        // this-> is required: the local std::function has the same name and hides
                        // the member function.
                        this->eylem(s, t);
                    };
                dugmeler << DpxParca::dugme({.etiket = b.etiket,
                                             .eylem = std::move(eylem),
                                             .ipucu = b.ipucu,
                                             .renk = mesgul ? QColor::fromRgba(P::gri400) : QColor(),
                                             .ic = {8, 4, 8, 4}});
            }
            satir << DpxHucre::satirlar({dugmeler});
        }
        hucreler << satir;
    }
    tablo_->satirlariAyarla(hucreler);

    // The page count comes from the totals in the answer, for example 101 products at 50 a page
    // make 3 pages. The page number is read with 1 and that count as its limits, and the pager is
    // hidden when there is a single page.
    const qint64 toplam = azI(azAlan(v, "toplam")), adet = azI(azAlan(v, "adet"));
    const int sayfalar = idfSayfaSayisi(toplam, adet);
    const int sayfa = azSayfa(azAlan(v, "sayfa"), 1, sayfalar);
    sayfalama_->setVisible(sayfalar > 1);
    sayfalama_->ayarla({.sayfa = sayfa,
                        .sayfaSayisi = sayfalar,
                        .sayfaDegisti = [this](int s) { d_->sayfaGit(s); },
                        .sayim = idfSayfalamaMetni(toplam, adet, sayfa, QStringLiteral("ürün")),
                        .etiketli = true,
                        .mesgul = d_->yukleniyor(),
                        .kenar = {}});

    dpxDuzeniBosalt(acikDuzeni_);
    const QList<IdefixUrunDenetleyici::AcikYazim> acik = d_->acikYazimlar();
    acikBant_->setVisible(!acik.isEmpty());
    // One line for each write whose outcome is unknown, with two ways out: send the same request
    // again under its key, or declare it processed. The stock card number comes from the body that
    // was sent.
    for (const IdefixUrunDenetleyici::AcikYazim &a : acik) {
        auto *satir = new QWidget(acikBant_);
        auto *h = dpxYatayDuzen(satir);
        auto *m = dpxPikselEtiketi(
            eylemAdi(a.yol) + QStringLiteral(" (kart #") + azS(azAlan(a.govde, "stok_kart_id")) +
                QStringLiteral("): sonucu belirsiz. Listeyi yenileyip kontrol edin; aynı "
                               "istek tekrar gönderilirse çift işlem olmaz."),
            12, QFont::Medium, P::amber600, satir);
        m->setWordWrap(true);
        h->addWidget(m, 1);
        // Both buttons keep a copy of the key, as the list of open writes is local to this redraw.
        const QString anahtar = a.anahtar;
        auto *tekrar =
            new DpxDugme({.etiket = QStringLiteral("Aynı isteği gönder"), .eylem = [this, anahtar] {
                              QCoro::Task<> t = ayniyiGonder(this, anahtar);
                          }});
        tekrar->setObjectName(QStringLiteral("idf-acik-tekrar-") + anahtar);
        tekrar->setEnabled(!mesgul);
        auto *islendi = new DpxDugme({.etiket = QStringLiteral("İşlendi, kapat"), .eylem = [this, anahtar] {
                                          QCoro::Task<> t = d_->islendiSay(anahtar);
                                      }});
        islendi->setObjectName(QStringLiteral("idf-acik-islendi-") + anahtar);
        islendi->setEnabled(!mesgul);
        h->addWidget(tekrar);
        h->addWidget(islendi);
        acikDuzeni_->addWidget(satir);
    }

    const QList<Json> islemler = azL(azAlan(v, "islemler"));
    islemKarti_->setVisible(!islemler.isEmpty());
    QList<DpxSatir> is;
    // The cells follow the seven columns set in the constructor. An error count above zero is bold
    // and red, and an operation without an end time gets a dash in the last column.
    for (const Json &j : islemler) {
        const qint64 hata = azI(azAlan(j, "hata_sayisi"));
        const QString bitis = azS(azAlan(j, "tamamlandi_at"));
        is << DpxSatir{idfIslemTuru(j),
                       azS(azAlan(j, "batch_id")),
                       DpxHucre::pill(pill(idfIslemRozeti(azS(azAlan(j, "durum"))))),
                       QString::number(azI(azAlan(j, "kalem_sayisi"))),
                       hata > 0
                           ? DpxHucre::metin(QString::number(hata), {.agirlik = QFont::Bold, .renk = kirmizi})
                           : DpxHucre(QString::number(hata)),
                       azTarih(azS(azAlan(j, "created_at"))),
                       bitis.isEmpty() ? QStringLiteral("—") : azTarih(bitis)};
    }
    islemler_->satirlariAyarla(is);
}

namespace {

// The price window's body and its check; "Devam" closes it with the prices.
class FiyatGovdesi : public QWidget {
public:
    // Starts the sale field with the given price and leaves the list field empty on purpose, since
    // an empty list price carries the meaning explained in the hint below the fields.
    FiyatGovdesi(const QString &baslik, std::optional<double> baslangic) {
        auto *d = dpxDikeyDuzen(this, 10);
        auto *b = dpxPikselEtiketi(baslik, 14, QFont::DemiBold, P::gri900, this);
        b->setWordWrap(true);
        d->addWidget(b);
        hata_ = dpxPikselEtiketi({}, 13, QFont::Medium, P::kirmizi600, this);
        hata_->setWordWrap(true);
        hata_->hide();
        d->addWidget(hata_);
        auto *h = new QHBoxLayout;
        satis_ =
            new DpxGirdi({.metin = idfFiyatBaslangici(baslangic), .sayisal = true, .otomatikOdak = true});
        satis_->setObjectName(QStringLiteral("idf-f-satis"));
        liste_ = new DpxGirdi({.sayisal = true});
        liste_->setObjectName(QStringLiteral("idf-f-liste"));
        h->addWidget(new DpxAlan(QStringLiteral("Satış fiyatı ₺"), true, satis_), 1);
        h->addWidget(new DpxAlan(QStringLiteral("Liste fiyatı ₺"), false, liste_), 1);
        d->addLayout(h);
        auto *ipucu =
            dpxPikselEtiketi(QStringLiteral("Liste fiyatı boş bırakılırsa mevcut liste fiyatı korunur; yeni "
                                            "satış fiyatından küçükse liste fiyatı kaldırılır. ERP depo "
                                            "satış fiyatı değişmez."),
                             12, QFont::Normal, P::gri500, this);
        ipucu->setWordWrap(true);
        d->addWidget(ipucu);
        // Taken from the fields and not from the number passed in, so a difference made by
        // formatting does not count as an edit in kirli().
        ilk_ = {satis_->metin(), liste_->metin()};
    }
    // A price typed over the one the window opened with.
    bool kirli() const { return QStringList{satis_->metin(), liste_->metin()} != ilk_; }
    // Checks both texts together; on a problem it shows the message and leaves the window open
    // with what was typed. On success it closes the window with two numbers, sale first and list
    // second. An omitted list price travels as -1, which cannot be confused with a real one
    // because idfFiyatDenetle() refuses negative list prices. Example: 99.90 with no list price
    // gives {99.9, -1}.
    void tamam() {
        const IdfFiyatDenetimi k = idfFiyatDenetle(satis_->metin(), liste_->metin());
        if (!k.fiyat) {
            hata_->setText(k.hata);
            hata_->show();
            return;
        }
        pencere_->bitir(QVariant::fromValue(QList<double>{k.fiyat->satis, k.fiyat->liste.value_or(-1)}));
    }
    // Set by idfFiyatPenceresi() right after the window is made; tamam() uses it without a test,
    // so the body must not be used without it.
    QPointer<DpxFormPenceresi> pencere_;

private:
    QLabel *hata_;
    DpxGirdi *satis_, *liste_;
    QStringList ilk_;
};

} // namespace

// Opens the window, waits for it to close and turns its result back into an IdfFiyat. Nothing is
// sent from here; the caller builds the write from the answer.
QCoro::Task<std::optional<IdfFiyat>> idfFiyatPenceresi(QWidget *baglam, QString baslik,
                                                       std::optional<double> baslangic) {
    auto *govde = new FiyatGovdesi(baslik, baslangic);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("idefix fiyatı"),
                                          .govde = govde,
                                          .enFazlaGenislik = 500,
                                          .birincilEtiket = QStringLiteral("Devam")});
    // The body exists before the window that takes it, so the link back can only be made here,
    // ahead of the save signal that needs it.
    govde->pencere_ = pencere;
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [govde] { govde->tamam(); });
    // The window keeps this function, so it holds the body by QPointer and answers "not changed"
    // once the body is gone.
    pencere->kirliIslevAyarla([g = QPointer(govde)] { return g && g->kirli(); });
    QCoro::Task<QVariant> ac = formPenceresiAc(baglam, pencere);
    const QVariant sonuc = co_await std::move(ac);
    const QList<double> l = sonuc.value<QList<double>>();
    // A window closed without "Devam" gives a variant that holds no such list. The conversion then
    // returns an empty one, and its size tells this case apart from a price.
    if (l.size() != 2)
        co_return std::nullopt;
    // Mind the order: the list from tamam() has the sale price first, but IdfFiyat has the list
    // price first. {99.9, -1} becomes no list price and a sale price of 99.9, while a list price
    // of 0 stays a real 0.
    co_return IdfFiyat{l[1] < 0 ? std::nullopt : std::optional<double>(l[1]), l[0]};
}

} // namespace tarvix
