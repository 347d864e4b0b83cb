/*
 * Builds the bodies of the card's two edit dialogs and carries their writes. An opener makes a
 * body and hands it to duzenlePenceresiAc, which ties the window's save, busy state and leave
 * question to it. The body's kaydet checks the input, asks where a question is due, and passes a
 * request key and a sender to the shared yaz. That runs the save on the editor state, then either
 * closes the dialog with true or shows an error box. Each wait may outlive the body, so the
 * coroutines hold a QPointer to it and look again before they touch members.
 */
#include "app/ekranlar/depo/kart/kart_duzenle_pencereleri.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"
#include "app/ekranlar/depo/kart/kart_gorseli.h"
#include "app/ekranlar/depo/kart/urun_karti_denetleyici.h"
#include "app/ekranlar/depo/urun_kayit/urun_olculeri.h"
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_oneri_girdisi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

using KartKaydi = FormKaydi<QString, DepoHata>;

// The dialog's frame lays itself out again once its body grew (a chosen picture's preview): a
// body in the frame's scrolling area does not tell it by itself.
void cerceveyiYerlestir(QWidget *govde) {
    QPointer<QWidget> g(govde);
    // Waits for the next turn of the event loop, since the change that made the body grow is still
    // being handled here. With the body as context the timer is dropped if the body goes first.
    QTimer::singleShot(0, govde, [g] {
        for (QWidget *w = g; w; w = w->parentWidget())
            if (qobject_cast<DpxPencere *>(w)) {
                // The event queue takes ownership of the posted event, so it must come from new
                // and is not deleted here.
                QCoreApplication::postEvent(w, new QEvent(QEvent::LayoutRequest));
                return;
            }
    });
}

DpxGirdi *metinAlani(const QString &metin, const QString &ipucu, bool esAralikli = false) {
    return new DpxGirdi({.metin = metin, .ipucu = ipucu, .esAralikli = esAralikli});
}

// The body in the editor window: its write on the primary action and Ctrl+S, on the window's
// editor state (busy, a refused write's field errors under its fields), the leave question while
// it is dirty. True when the body closed it after a write.
QCoro::Task<bool> duzenlePenceresiAc(QWidget *baglam, KartDuzenleGovdesi *govde,
                                     DpxFormPenceresi::Ayar ayar) {
    ayar.govde = govde;
    auto *pencere = new DpxFormPenceresi(std::move(ayar));
    // Gives the window each field under its server key, so that errors put on the editor state by
    // key can find their place.
    for (const auto &[anahtar, alan] : govde->alanKayitlari())
        pencere->alanKaydet(anahtar, alan);
    // From here the body's mesgul() and its writes use the window's state in place of the one made
    // in the body's constructor.
    govde->durumAyarla(pencere->durum());
    const QPointer<KartDuzenleGovdesi> g(govde);
    // The task from kaydet is dropped on purpose of no wait: a QCoro coroutine starts at once and
    // runs on without its task object. The busy check ignores a second Ctrl+S while a write is
    // under way.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g && !g->mesgul())
            g->kaydet();
    });
    pencere->kirliIslevAyarla([g] { return g && g->kirli(); });
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // A window closed without a result gives an invalid QVariant, which counts as not saved.
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace

KartDuzenleGovdesi::KartDuzenleGovdesi(Kapsayici &oturum, std::function<void()> belirsiz,
                                       const FiyatArayuzu *soz, QWidget *ust)
    : QWidget(ust), oturum_(oturum), belirsiz_(std::move(belirsiz)), soz_(soz) {
    // Gives the body a state of its own, owned as its child, so that yaz also works for a body
    // that is not placed in an editor window.
    durumAyarla(*new DpxFormDurumu(this));
}

const FiyatArayuzu &KartDuzenleGovdesi::soz() const {
    // soz_ is borrowed, so an object passed in must outlive the body; without one the program's
    // own boxes and toasts are used.
    return soz_ ? *soz_ : FiyatArayuzu::program();
}

bool KartDuzenleGovdesi::mesgul() const {
    return durum_ && durum_->mesgul();
}

void KartDuzenleGovdesi::durumAyarla(DpxFormDurumu &durum) {
    // Without this the body would go on following the busy signal of the state it has left. On the
    // first call the connection is still empty and nothing is cut.
    disconnect(mesgulBagi_);
    durum_ = &durum;
    mesgulBagi_ = connect(&durum, &DpxFormDurumu::mesgulDegisti, this, [this](bool m) { mesgulGoster(m); });
}

QCoro::Task<> KartDuzenleGovdesi::yaz(QString istek, std::function<QCoro::Task<QString>(QString)> yazici,
                                      QString basari, QString alt, QString hataBasligi) {
    // The body may be destroyed while the write waits, for instance when its dialog goes away; ben
    // tells so afterwards.
    QPointer<KartDuzenleGovdesi> ben(this);
    if (mesgul() || !durum_)
        co_return;
    const FiyatArayuzu *soz = &this->soz();
    // Copied out of the member because a lost answer has to be reported even when the body is gone
    // by then; that call stands before the ben check below.
    const std::function<void()> belirsiz = belirsiz_;
    // Say request A lost its answer under id 1: sending A again uses id 1, while an edited request
    // B gets a new id. istek must not be empty, because an empty belirsizIstek_ stands for nothing
    // remembered.
    const QString islemId = istek == belirsizIstek_ ? belirsizId_ : depoIslemIdUret();
    // Field errors of an earlier refusal go before the new attempt, so they do not stand beside
    // its outcome.
    durum_->alanHatalariAyarla({});
    KartKaydi::Yazma yazma = [yazici, islemId] {
        return formIstegi(yazici(islemId));
    };
    // A refusal is told in the error box below, once the save has ended; its field errors stand
    // under their fields there.
    KartKaydi::Ayar ayar{.reddet = [](const QString &, const std::optional<DepoHata> &) {
    }};
    QCoro::Task<KartKaydi::Sonuc> kayit = KartKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const KartKaydi::Sonuc s = co_await std::move(kayit);
    // Nothing was sent, so there is no outcome to tell and the remembered request stays as it was.
    if (s.gonderilmedi)
        co_return;
    const bool yanitsiz = s.hata && s.hata->belirsiz();
    if (yanitsiz && belirsiz)
        belirsiz();
    if (!ben)
        co_return;
    if (s.sonuc) {
        // The answer has arrived, so the same request sent later is a new operation and must get a
        // new id.
        belirsizIstek_.clear();
        // The toast prefers the server's message and falls back to basari when that is empty.
        // Toast and signal come before the close, while the body is still in its dialog.
        soz->bildirim(this, s.sonuc->isEmpty() ? basari : *s.sonuc, alt);
        Q_EMIT kaydedildi();
        dpxDiyalogKapat(this, true);
        co_return;
    }
    if (yanitsiz) {
        // Remembers the pair for the next press. A plain refusal does not pass here, so it leaves
        // an earlier pair in place: A lost, then B refused, then A again still goes out under A's
        // id.
        belirsizIstek_ = istek;
        belirsizId_ = islemId;
    }
    // Three cases: a lost answer gets the fixed text, a refusal its own message, and a save that
    // failed without an error object the text from the editor state.
    const QString metin = yanitsiz ? UrunKartiDenetleyici::kYanitsizKart
                          : s.hata ? s.hata->message()
                                   : s.durumHatasi;
    // A lost answer says nothing about the fields, so just a real refusal marks them. durum_ is
    // checked again because the state may have been destroyed during the wait.
    if (s.hata && !yanitsiz && durum_)
        durum_->alanHatalariAyarla(modulAlanHatalari(*s.hata));
    QCoro::Task<> kutu = soz->hata(this, hataBasligi, metin);
    co_await std::move(kutu);
}

KartBilgiGovdesi::KartBilgiGovdesi(Kapsayici &oturum, UrunKartiDetayi detay, std::function<void()> belirsiz,
                                   const FiyatArayuzu *soz, QWidget *ust)
    : KartDuzenleGovdesi(oturum, std::move(belirsiz), soz, ust), detay_(std::move(detay)) {
    setObjectName(QStringLiteral("kartBilgiGovdesi"));
    const KartBilgiGirdisi g = kartBilgiBaslangici(detay_.kart);
    tipDegeri_ = g.stokTipi;
    birimDegeri_ = g.birim;
    auto *dizi = dpxDikeyDuzen(this, 14);

    ad_ = new DpxGirdi({.metin = g.ad, .otomatikOdak = true});
    ad_->setProperty("dpxIlkOdak", true);
    auto *adAlani = new DpxAlan(QStringLiteral("Ürün Adı"), true, ad_);
    dizi->addWidget(adAlani);

    kod_ = metinAlani(g.kod, QStringLiteral("Örn: URN-001"), true);
    barkod_ = metinAlani(g.barkod, QString(), true);
    auto *kodAlani = new DpxAlan(QStringLiteral("Stok Kodu / SKU"), false, kod_);
    auto *barkodAlani =
        new DpxAlan(QStringLiteral("Barkod"), false, barkod_,
                    QStringLiteral("Firmada tekil olmalı — pazaryeri eşleşmesinin anahtarı."));
    dizi->addWidget(new DpxIkili(kodAlani, barkodAlani));

    QList<DpxSecenek<QString>> tipler;
    for (const StokTipi &t : stokTipleri())
        tipler.append({t.anahtar, t.etiket});
    // The selectors write their picks into tipDegeri_ and birimDegeri_, which is where girdi reads
    // them, not from the selectors themselves.
    tip_ = new DpxSecici<QString>(tipDegeri_, tipler, [this](const QString &t) { tipDegeri_ = t; });
    birim_ = new DpxSecici<QString>(birimDegeri_, birimSecenekleri(detay_.kart.birim),
                                    [this](const QString &b) { birimDegeri_ = b; });
    auto *tipAlani = new DpxAlan(QStringLiteral("Stok Tipi"), false, tip_);
    auto *birimAlani = new DpxAlan(QStringLiteral("Birim"), false, birim_);
    dizi->addWidget(new DpxIkili(tipAlani, birimAlani));

    const QString oneri = QStringLiteral("Seçin ya da yeni yazın");
    kategori_ = new DpxOneriGirdisi(detay_.kategoriler, oneri, g.kategori);
    kategori_->setObjectName(QStringLiteral("kategori"));
    marka_ = new DpxOneriGirdisi(detay_.markalar, oneri, g.marka);
    marka_->setObjectName(QStringLiteral("marka"));
    auto *kategoriAlani = new DpxAlan(QStringLiteral("Kategori"), false, kategori_);
    auto *markaAlani = new DpxAlan(QStringLiteral("Marka"), false, marka_);
    dizi->addWidget(new DpxIkili(kategoriAlani, markaAlani));

    // The measures field reports an edit and is handed the new values back; girdi later reads them
    // from it with degerler().
    olculer_ =
        new UrunOlculeri(g.olculer, [this](const UrunOlcuMetinleri &o) { olculer_->degerleriAyarla(o); });
    dizi->addWidget(olculer_);

    aciklama_ = metinAlani(g.aciklama, QStringLiteral("İsteğe bağlı açıklama"));
    auto *aciklamaAlani = new DpxAlan(QStringLiteral("Açıklama"), false, aciklama_);
    dizi->addWidget(aciklamaAlani);
    // The keys must match the names the server uses in a refused write. The measures have no
    // entry, so the window is given no field for them.
    kayitlar_ = {{QStringLiteral("ad"), adAlani},         {QStringLiteral("kod"), kodAlani},
                 {QStringLiteral("barkod"), barkodAlani}, {QStringLiteral("stok_tipi"), tipAlani},
                 {QStringLiteral("birim"), birimAlani},   {QStringLiteral("kategori"), kategoriAlani},
                 {QStringLiteral("marka"), markaAlani},   {QStringLiteral("aciklama"), aciklamaAlani}};
    dizi->addWidget(
        fiyatEtiketi(QStringLiteral("Stok miktarı burada değişmez (yalnız stok hareketiyle); fiyat "
                                    "ve durum kendi kartlarından değişir."),
                     12, QFont::Normal, P::gri500, this));
    // Read back from the finished fields rather than taken from g, so a value that a field shows
    // differently from the stored one does not count as an edit. It has to come after the last
    // field is made.
    ilk_ = girdi();
}

bool KartBilgiGovdesi::kirli() const {
    // Compares values, not events: a letter typed and then deleted leaves the body clean again.
    return girdi() != ilk_;
}

KartBilgiGirdisi KartBilgiGovdesi::girdi() const {
    // Texts go out as they stand in the fields, without trimming, so the checks and the write see
    // what was typed.
    return {.ad = ad_->metin(),
            .kod = kod_->metin(),
            .barkod = barkod_->metin(),
            .stokTipi = tipDegeri_,
            .birim = birimDegeri_,
            .kategori = kategori_->girdi()->metin(),
            .marka = marka_->girdi()->metin(),
            .aciklama = aciklama_->metin(),
            .olculer = olculer_->degerler()};
}

QCoro::Task<> KartBilgiGovdesi::kaydet() {
    QPointer<KartBilgiGovdesi> ben(this);
    if (mesgul())
        co_return;
    const FiyatArayuzu &s = soz();
    // One snapshot serves the checks, the barcode question and the write, so what was confirmed is
    // what gets sent, whatever happens to the fields while the question is open.
    const KartBilgiGirdisi g = girdi();
    if (const std::optional<KartHatasi> h = kartBilgiHatasi(g)) {
        QCoro::Task<> kutu = s.hata(this, h->baslik, h->metin);
        co_await std::move(kutu);
        co_return;
    }
    // Compares the barcode the card was opened with against the typed one; no question back means
    // the write goes on at once.
    if (const std::optional<KartSorusu> soru = barkodSorusu(detay_.kart.barkod, g.barkod)) {
        DpxOnayAyari ayar{.metin = soru->metin, .maddeler = soru->maddeler, .tehlike = soru->tehlike};
        QCoro::Task<bool> sor = s.onay(this, soru->baslik, soru->onay, std::move(ayar));
        const bool evet = co_await std::move(sor);
        // The body may have gone while the question was open, so ben is tested before members are
        // used again. A "no" leaves the dialog and its input as they are.
        if (!ben || !evet)
            co_return;
    }
    const Json govde = kartBilgiGovdesi(detay_.kart.id, g);
    DepoIstemci *istemci = &depoIstemciProvider(oturum_);
    // The dumped JSON doubles as the request key: after a lost answer, changing the name or
    // another value sent makes a different key and so a fresh operation id. The sender holds its
    // own copy of the JSON and does not depend on the body.
    QCoro::Task<> yazma = yaz(
        QString::fromStdString(govde.dump()),
        [istemci, govde](QString islemId) { return istemci->kartBilgiKaydet(govde, islemId); },
        QStringLiteral("Ürün bilgileri güncellendi"), g.ad.trimmed(), QStringLiteral("Kaydedilemedi"));
    co_await std::move(yazma);
}

QCoro::Task<bool> kartBilgiPenceresi(QWidget *baglam, Kapsayici &oturum, UrunKartiDetayi detay,
                                     std::function<void()> belirsiz) {
    auto *govde = new KartBilgiGovdesi(oturum, std::move(detay), std::move(belirsiz));
    return duzenlePenceresiAc(baglam, govde,
                              {.baslik = QStringLiteral("Kart Bilgileri"), .enFazlaGenislik = 780});
}

KapakGorseliGovdesi::KapakGorseliGovdesi(Kapsayici &oturum, UrunKarti kart, std::function<void()> belirsiz,
                                         const FiyatArayuzu *soz, QWidget *ust)
    : KartDuzenleGovdesi(oturum, std::move(belirsiz), soz, ust), kart_(std::move(kart)) {
    setObjectName(QStringLiteral("kapakGorseliGovdesi"));
    auto *dizi = dpxDikeyDuzen(this, 14);

    auto *satir = dpxYatayDuzen(nullptr, 14);
    mevcut_ = new KartGorseli(kart_.gorsel, 120, Ikon{0xf03e, IkonStili::Cizgi},
                              &tokensizIstemciProvider(oturum_), this);
    satir->addWidget(mevcut_, 0, Qt::AlignTop);
    auto *sag = dpxDikeyDuzen(nullptr, 6);
    sag->addWidget(new DpxEtiket(QStringLiteral("Mevcut kapak"), false));
    sag->addWidget(fiyatEtiketi(kart_.gorsel ? QStringLiteral("Yeni görsel seçerseniz bunun yerine geçer.")
                                             : QStringLiteral("Bu ürünün görseli yok."),
                                12.5, QFont::Normal, P::gri500, this));
    // A card without a picture gets no removal button, so kaldir_ stays null and its users have to
    // check.
    if (kart_.gorsel) {
        auto *kaldir = new DpxDugme({.etiket = QStringLiteral("Kapağı Kaldır"), .simge = Ikon{0xf1f8}});
        kaldir->setObjectName(QStringLiteral("kapagiKaldir"));
        QPointer<KapakGorseliGovdesi> ben(this);
        kaldir->setEylem([ben] {
            if (ben)
                ben->gonder(true);
        });
        kaldir_ = kaldir;
        sag->addWidget(kaldir, 0, Qt::AlignLeft);
    }
    sag->addStretch(1);
    satir->addLayout(sag, 1);
    dizi->addLayout(satir);

    DpxGorselAlani::Ayar ayar;
    // With one picture at most, the first of secilen_ is the whole choice.
    ayar.enFazla = 1;
    ayar.degisti = [this](const YuklenecekGorseller &liste) {
        // The picture field reports the new list and is given it back to show. secilen_ is the
        // copy that kirli and gonder read, so it is set first.
        secilen_ = liste;
        alan_->gorselleriAyarla(secilen_);
        cerceveyiYerlestir(this);
    };
    alan_ = new DpxGorselAlani(std::move(ayar));
    dizi->addWidget(new DpxAlan(QStringLiteral("Yeni kapak"), false, alan_));
}

void KapakGorseliGovdesi::mesgulGoster(bool mesgul) {
    // Called through the busy signal at both the start and the end of a write, so it has to lock
    // and unlock alike.
    alan_->devreDisiAyarla(mesgul);
    if (kaldir_)
        kaldir_->setEnabled(!mesgul);
}

// Removal asks for confirmation first and sends no picture; a new cover needs a chosen one, else a
// box says so and nothing is sent. Both then go through yaz with sil telling the server call which
// is meant.
QCoro::Task<> KapakGorseliGovdesi::gonder(bool sil) {
    QPointer<KapakGorseliGovdesi> ben(this);
    if (mesgul())
        co_return;
    const FiyatArayuzu &soz = this->soz();
    std::optional<YuklenecekGorsel> gorsel;
    if (sil) {
        DpxOnayAyari ayar{.metin = kart_.ad,
                          .maddeler = {QStringLiteral("Görsel dosyası sunucudan silinir; geri alınamaz."),
                                       QStringLiteral("Ürünün başka görseli varsa sıradaki kapak olur.")},
                          .tehlike = true};
        QCoro::Task<bool> sor = soz.onay(this, QStringLiteral("Kapak görseli kaldırılsın mı?"),
                                         QStringLiteral("Evet, kaldır"), std::move(ayar));
        const bool evet = co_await std::move(sor);
        // Stops if the dialog went away during the question, or if the answer was no.
        if (!ben || !evet)
            co_return;
    } else if (secilen_.isEmpty()) {
        QCoro::Task<> kutu =
            soz.hata(this, QStringLiteral("Görsel seçilmedi"),
                     QStringLiteral("Yeni kapak için bir görsel seçin ya da sürükleyip bırakın."));
        co_await std::move(kutu);
        co_return;
    } else {
        gorsel = secilen_.first();
    }
    // The same picture (or the removal) after a lost answer goes again under the same id: a second
    // removal must not take the next picture as well.
    const QString istek =
        sil ? QStringLiteral("sil") : gorsel->ad + u'|' + QString::number(qHash(gorsel->icerik));
    // Copied so that the sender below captures plain values and does not reach into the body.
    const qint64 id = kart_.id;
    DepoIstemci *istemci = &depoIstemciProvider(oturum_);
    QCoro::Task<> yazma = yaz(
        istek,
        [istemci, gorsel, id, sil](QString islemId) { return istemci->urunGorsel(gorsel, id, sil, islemId); },
        QStringLiteral("Ürün görseli güncellendi"), QString(), QStringLiteral("Görsel kaydedilemedi"));
    co_await std::move(yazma);
}

QCoro::Task<bool> kapakGorseliPenceresi(QWidget *baglam, Kapsayici &oturum, UrunKarti kart,
                                        std::function<void()> belirsiz) {
    auto *govde = new KapakGorseliGovdesi(oturum, std::move(kart), std::move(belirsiz));
    // The window's primary button arrives at kaydet, which is gonder(false); removal is reached
    // through the body's own button alone.
    return duzenlePenceresiAc(baglam, govde,
                              {.baslik = QStringLiteral("Ürün Görseli"),
                               .enFazlaGenislik = 520,
                               .birincilEtiket = QStringLiteral("Kapak Yap")});
}

} // namespace tarvix
