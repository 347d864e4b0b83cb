/*
 * Runs one queue action from question to report. fatKuyrukIslemPenceresi opens the window, whose
 * constructor builds the body from the action's name; eylem decides whether the confirm button has
 * work, and gonder does that work. gonder hands fatYazmaCalistir both the write and, except for
 * "taslak", a read-back through etkiyiOku, which compares the item before and after. A success is
 * stored in sonuc_ before the window closes with true, because the opener reads it only after
 * that. fatKuyrukTaslakBilgisi is a separate window for a "taslak" result, which the opener
 * returns without reporting.
 */
#include "app/ekranlar/fatura/fat_kuyruk_islem.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/ekranlar/finans/ortak/fin_cekmece.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// The parts of the window's frame that differ by action; the width and the initial focus are the
// same for each.
struct IslemCercevesi {
    QString baslik, etiket;
    QRgb renk;
    Ikon simge;
    bool tehlike;
};

// The last return serves "taslak" and also any name not tested above, just as the final else of
// the constructor does. Keep the two in step when an action is added.
IslemCercevesi cerceve(const QString &islem) {
    if (islem == u"iptal")
        return {QStringLiteral("Kuyruk kaydı iptal edilsin mi?"), QStringLiteral("İptal et"), kirmizi600,
                Ikon{0xf05e}, true};
    if (islem == u"dene")
        return {QStringLiteral("Şimdi yeniden denensin mi?"), QStringLiteral("Şimdi dene"), mavi600,
                Ikon{0xf021}, false};
    if (islem == u"gonder")
        return {QStringLiteral("Fatura gönderilsin mi?"), QStringLiteral("Gönder"), kirmizi600, Ikon{0xf071},
                true};
    return {QStringLiteral("Taslağa çevrilsin mi?"), QStringLiteral("Taslağa çevir"), mavi600, Ikon{0xf044},
            false};
}

// Empty parts are left out together with their separator, while the number and the amount are
// always there: id 42 without a title or VKN gives "Kuyruk #42 · " and the amount.
QString altBaslik(const FatKuyrukOzet &o) {
    QStringList l{QStringLiteral("Kuyruk #") + QString::number(o.id)};
    if (!o.aliciUnvan.isEmpty())
        l << o.aliciUnvan;
    if (!o.aliciVkn.isEmpty())
        l << QStringLiteral("VKN ") + o.aliciVkn;
    l << crPara(o.tutar, o.paraBirimi);
    return l.join(QStringLiteral(" · "));
}

// Takes its arguments by value, since they must live in the coroutine's frame while the item is
// read. An effect that cannot be told is thrown, because returning false would claim that the
// action was not done.
QCoro::Task<bool> etkiyiOku(FatIstemci *istemci, QString islem, FatKuyrukOzet once) {
    const FatKuyrukDetay d = co_await istemci->kuyrukDetay(once.id);
    const std::optional<bool> etki = fatKuyrukIslemEtkisi(islem, once, d.ozet);
    if (!etki)
        throw std::runtime_error("etki belirsiz");
    co_return *etki;
}

} // namespace

std::optional<bool> fatKuyrukIslemEtkisi(const QString &islem, const FatKuyrukOzet &once,
                                         const FatKuyrukOzet &simdi) {
    if (islem == u"iptal")
        return simdi.durum == u"iptal";
    if (islem == u"gonder")
        return simdi.durum != u"kontrol";
    // Only a positive sign counts for "dene": going from 2 attempts to 3 gives true, but a waiting
    // item still at 2 gives none, not false, as an unchanged count does not prove that the request
    // was lost. The two actions above always get a definite answer.
    if (islem == u"dene" &&
        (simdi.durum == u"isleniyor" || simdi.durum == u"kesildi" || simdi.denemeSayisi > once.denemeSayisi))
        return true;
    return std::nullopt;
}

// The base is initialised before the members, so every cerceve(islem) and altBaslik(ozet) reads
// the parameters before they are moved into islem_ and ozet_. The body must use the members,
// because the parameters are moved from by then.
FatKuyrukIslemPenceresi::FatKuyrukIslemPenceresi(Kapsayici &oturum, QString islem, FatKuyrukOzet ozet,
                                                 QWidget *ust)
    : FatYazmaPenceresi(oturum,
                        {.baslik = cerceve(islem).baslik,
                         .altBaslik = altBaslik(ozet),
                         .simge = cerceve(islem).simge,
                         .renk = cerceve(islem).renk,
                         .genislik = 480,
                         .etiket = cerceve(islem).etiket,
                         .tehlike = cerceve(islem).tehlike,
                         .vazgecOdakli = true},
                        ust),
      islem_(std::move(islem)), ozet_(std::move(ozet)) {
    setObjectName(QStringLiteral("fat-kuyruk-islem"));
    QVBoxLayout *d = govdeDizi();
    const auto yazi = [this](const QString &m) {
        return fatYazi(m, 13, gri700, this);
    };
    if (islem_ == u"iptal") {
        d->addWidget(yazi(QStringLiteral("Kayıt iptal edilir ve otomatik olarak yeniden denenmez.")));
        // The same flag later makes fatKuyrukIslemPenceresi show the server's message in a window
        // instead of a toast.
        if (ozet_.gonderilmisOlabilir)
            d->addWidget(
                new FatNot(QStringLiteral("İstek TYE'ye ulaşmış olabilir: iptal, TYE'de kesilmiş olabilecek "
                                          "faturayı İPTAL ETMEZ. Giden faturaları kontrol edin."),
                           QStringLiteral("uyari"), this));
        d->addWidget(
            fatYazi(QStringLiteral("İptal nedeni (isteğe bağlı)"), 12.5, gri600, this, QFont::DemiBold));
        // Created for "iptal" alone; it stays null for the other actions, so yenile and gonder
        // test it before use.
        neden_ = new DpxGirdi({.ipucu = QStringLiteral("Örn. müşteri vazgeçti")}, this);
        neden_->setObjectName(QStringLiteral("fat-kuyruk-neden"));
        d->addWidget(neden_);
    } else if (islem_ == u"dene") {
        d->addWidget(
            yazi(QStringLiteral("İstek hemen yeniden gönderilir. TYE'ye ulaşmış olabilecek istekler önce "
                                "TYE'de aranır; fatura bulunursa yeniden kesilmez.")));
    } else if (islem_ == u"gonder") {
        d->addWidget(new FatNot(
            QStringLiteral("Giden faturalarda bu alıcıya ait faturanın KESİLMEDİĞİNİ kontrol "
                           "ettiyseniz onaylayın; fatura TYE'de varsa bu işlem çift fatura keser."),
            QStringLiteral("hata"), this));
        d->addWidget(
            yazi(QStringLiteral("TYE'de yapılan aramada bu istek için kesin sonuç bulunamadı. Onaylarsanız "
                                "fatura TYE'ye yeniden gönderilir.")));
        // The box's callback goes through a guarded pointer, so a call after the window is gone
        // does nothing. It also reads kontrol_ only when called, by which time the assignment
        // below is done.
        QPointer<FatKuyrukIslemPenceresi> ben(this);
        kontrol_ = new DpxOnayKutusu(
            false, QStringLiteral("Giden faturaları kontrol ettim; bu alıcıya ait fatura KESİLMEMİŞ."), {},
            [ben](bool v) {
                if (!ben)
                    return;
                // The tick may not change under a running request: the box is set back to the last
                // accepted value, so it keeps agreeing with onayli_.
                if (ben->mesgul()) {
                    ben->kontrol_->setDeger(ben->onayli_);
                    return;
                }
                // Stored before yenile, because eylem bases its answer on this value.
                ben->onayli_ = v;
                ben->yenile();
            },
            this);
        kontrol_->setObjectName(QStringLiteral("fat-kuyruk-kontrol"));
        d->addWidget(kontrol_);
    } else {
        d->addWidget(yazi(
            QStringLiteral("Fatura bilgileri taslak olarak kaydedilir; taslağı web panelinde (Faturalar › "
                           "Oluştur › Taslaklar) düzenleyip kesebilirsiniz.")));
        if (ozet_.tyeUyarisi())
            d->addWidget(new FatNot(
                QStringLiteral("İstek TYE'ye ulaşmış olabilir: taslaktan yeniden kesmeden önce giden "
                               "faturaları kontrol edin."),
                QStringLiteral("uyari"), this));
    }
    notlariEkle();
}

// An empty function means that there is nothing to run: "gonder" has no work until its box is
// ticked, the other actions have it at once.
std::function<void()> FatKuyrukIslemPenceresi::eylem() {
    if (islem_ == u"gonder" && !onayli_)
        return {};
    return eylemi(&FatKuyrukIslemPenceresi::gonder);
}

// The fields are locked while a request runs. gonder reads the reason once at its start, so text
// typed later would be on screen but not in the request.
void FatKuyrukIslemPenceresi::yenile() {
    FatYazmaPenceresi::yenile();
    if (neden_)
        neden_->setSaltOkunur(mesgul());
    if (kontrol_)
        kontrol_->setEnabled(!mesgul());
}

QCoro::Task<> FatKuyrukIslemPenceresi::gonder() {
    // A second call during a request ends here, before it can touch the messages or send again.
    if (mesgul())
        co_return;
    QPointer<FatKuyrukIslemPenceresi> ben(this);
    mesgulAyarla(true);
    hataAyarla({});
    uyariAyarla({});
    // Trimmed before it becomes part of the request id's content, so blanks around the same reason
    // do not make it a different request.
    const QString neden = islem_ == u"iptal" && neden_ ? neden_->metin().trimmed() : QString();
    // The content is, for example, "iptal|vazgeçti", or "dene|" when there is no reason. Sending
    // again with the same reason repeats the content; a changed reason is a new one.
    const QString kimlik = kimlik_.icin(islem_ + u'|' + neden);
    // Everything the two functions below need is copied into locals. They run while the window may
    // be closed, so they must not reach for its members.
    FatIstemci *istemci = &fatIstemciProvider(oturum_);
    const qint64 id = ozet_.id;
    const QString islem = islem_;
    const FatKuyrukOzet once = ozet_;
    std::function<QCoro::Task<FatKuyrukIslemSonucu>(QString)> yaz = [istemci, id, islem, neden](QString k) {
        return istemci->kuyrukIslem(id, islem, std::move(k), neden);
    };
    // Left empty for "taslak": fatKuyrukIslemEtkisi has no sign for it, so reading the item back
    // could not settle anything.
    std::function<QCoro::Task<bool>()> dogrula;
    if (islem != u"taslak")
        dogrula = [istemci, islem, once] {
            return etkiyiOku(istemci, islem, once);
        };
    const FatYazmaSonucu<FatKuyrukIslemSonucu> s =
        co_await fatYazmaCalistir<FatKuyrukIslemSonucu>(std::move(yaz), kimlik, std::move(dogrula));
    // The window may have been destroyed during the wait; from here on members are used, so this
    // test has to come first.
    if (!ben)
        co_return;
    mesgulAyarla(false);
    if (s.tamam()) {
        fatTazeleyici(oturum_)();
        // A success may carry no value; an empty result then stands in, so that the opener still
        // sees one and reports the action. It must be set before the close below.
        sonuc_ = s.deger.value_or(FatKuyrukIslemSonucu{});
        dpxDiyalogKapat(this, true);
        co_return;
    }
    // 409 is a conflict: the item is no longer as this window showed it. The lists are refreshed
    // although the action failed, and the window stays open with the message.
    if (s.hata && s.hata->kod() == 409)
        fatTazeleyici(oturum_)();
    // An unknown outcome is shown as a warning, not as an error, since the action may have been
    // done. A failure without an error object falls back to the general text.
    if (s.belirsiz)
        uyariAyarla(s.belirsizMetni(QStringLiteral("işlem yapılmış"), QStringLiteral("işlem yapılmamış")));
    else
        hataAyarla(s.hata ? s.hata->message() : FatHata::kBelirsiz);
}

QCoro::Task<std::optional<FatKuyrukIslemSonucu>> fatKuyrukIslemPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                                         QString islem, FatKuyrukOzet ozet) {
    QPointer<QWidget> b = baglam;
    // islem and ozet are copied into the window, not moved, because both are needed for the report
    // after it closes.
    auto *pencere = new FatKuyrukIslemPenceresi(oturum, islem, ozet);
    QPointer<FatKuyrukIslemPenceresi> p = pencere;
    std::optional<FatKuyrukIslemSonucu> sonuc;
    const QVariant kapanis = co_await FatYazmaPenceresi::ac(baglam, pencere);
    // The result is read from the window itself, so it counts only if the window closed with true
    // and still exists.
    if (kapanis.toBool() && p)
        sonuc = p->sonuc();
    // A missing or hidden baglam stops the report only; the caller still gets the result.
    if (!sonuc || !b || !b->isVisible())
        co_return sonuc;
    const QString mesaj = sonuc->mesaj.trimmed();
    // This message may concern an invoice that still exists at TYE, so it waits for the user in a
    // window. With an empty message the ordinary toast below is used.
    if (islem == u"iptal" && ozet.gonderilmisOlabilir && !mesaj.isEmpty()) {
        co_await finUyariPenceresi(b, QStringLiteral("Kuyruk kaydı iptal edildi"), mesaj);
        co_return sonuc;
    }
    if (islem == u"taslak")
        co_return sonuc;
    const QString baslik = islem == u"iptal"  ? QStringLiteral("Kuyruk kaydı iptal edildi")
                           : islem == u"dene" ? QStringLiteral("Yeniden deneme başlatıldı")
                                              : QStringLiteral("Fatura gönderime alındı");
    // Without a message from the server the toast names the item, for example "Kuyruk #42".
    dpxBildirim(b->window(), baslik,
                {.alt = mesaj.isEmpty() ? QStringLiteral("Kuyruk #") + QString::number(ozet.id) : mesaj});
    co_return sonuc;
}

QCoro::Task<> fatKuyrukTaslakBilgisi(QWidget *baglam, FatKuyrukIslemSonucu sonuc) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 10);
    if (!sonuc.mesaj.trimmed().isEmpty())
        d->addWidget(new FatNot(sonuc.mesaj.trimmed(), QStringLiteral("basari"), govde));
    // Draft numbers start at 1; a default result has none to show, so the text then says just
    // "Taslak".
    const QString taslak = sonuc.taslakId >= 1 ? QStringLiteral("Taslak #") + QString::number(sonuc.taslakId)
                                               : QStringLiteral("Taslak");
    d->addWidget(
        fatYazi(taslak + QStringLiteral(" web panelinde: Faturalar › Oluştur › Taslaklar. Masaüstünde fatura "
                                        "oluşturma ekranı henüz yok; taslağı web panelinde düzenleyip "
                                        "kesebilirsiniz."),
                13, gri700, govde));
    auto *kapat = new DpxDugme({.etiket = QStringLiteral("Kapat")});
    kapat->setProperty("dpxIlkOdak", true);
    QPointer<DpxDugme> kp = kapat;
    kapat->setEylem([kp] {
        if (kp)
            dpxDiyalogKapat(kp);
    });
    // The server's address for the draft is preferred; without one the button leads to the general
    // creation page.
    const QString yol = sonuc.url.isEmpty() ? QStringLiteral("/faturalar/olustur") : sonuc.url;
    auto *web =
        new DpxDugme({.etiket = QStringLiteral("Web panelinde aç"), .simge = Ikon{0xf35d}, .birincil = true});
    web->setObjectName(QStringLiteral("fat-taslak-web"));
    QPointer<DpxDugme> wp = web;
    web->setEylem([wp, yol] {
        if (!wp)
            return;
        dpxDiyalogKapat(wp);
        fatWebdeAc(yol);
    });
    auto *kabuk = new FatPencereKabugu({.baslik = QStringLiteral("Taslak oluşturuldu"),
                                        .simge = Ikon{0xf15c},
                                        .renk = mavi600,
                                        .govde = govde,
                                        .eylemler = {kapat, web},
                                        .enFazlaGenislik = 440});
    kabuk->setObjectName(QStringLiteral("fat-taslak-bilgisi"));
    co_await fatPencereAc(baglam, kabuk);
}

} // namespace tarvix
