/*
 * Takes a price change or an undo from preview through confirmation to the write, and draws the
 * preview the user confirms. The flows are coroutines that reach the user only through a
 * FiyatArayuzu, so the dialogs can be replaced. Errors arrive as values in IstekYaniti, and after
 * each wait a QPointer tells whether the widget still exists. Every write ends in yazmaninSonucu,
 * which separates an open outcome from a definite failure. The imza and affected count from the
 * preview go back with the write, tying it to what the user saw.
 */
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/depo_yazma_akisi.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// A tinted box with a border around a few lines (the second confirmation, the owner block).
class TonluKutu : public QWidget {
public:
    TonluKutu(QRgb dolgu, QRgb kenar, QWidget *ust) : QWidget(ust), dolgu_(dolgu), kenar_(kenar) {
        dpxDikeyDuzen(this, 6, {14, 12, 14, 12});
    }
    // The cast holds because the constructor installs a vertical layout.
    QVBoxLayout *dizi() const { return static_cast<QVBoxLayout *>(layout()); }

protected:
    void paintEvent(QPaintEvent *) override { fiyatKutuCiz(this, dolgu_, kenar_); }

private:
    QRgb dolgu_, kenar_;
};

QString hataMetni(std::exception_ptr hata) {
    return depoHataMetni(hata);
}

// Gives the status of an ApiException; none for one without a status or for another exception
// type. hata must not be null, since rethrowing a null pointer is undefined.
std::optional<int> durumKodu(std::exception_ptr hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        return e.kod();
    } catch (...) {
    }
    return std::nullopt;
}

// A renk of 0 leaves the style's colour unset.
DpxYaziStili yazi(qreal boyut, int agirlik, QRgb renk = 0) {
    DpxYaziStili stil;
    stil.boyut = boyut;
    stil.agirlik = agirlik;
    if (renk)
        stil.renk = QColor::fromRgba(renk);
    return stil;
}

DpxPill::Veri pillVerisi(const QString &metin, const QString &ton) {
    const auto [arka, yazi] = DpxPill::pillRenkleri(ton);
    return DpxPill::Veri{metin, arka, yazi, Ikon{}};
}

// A click outside does not close the preview, so it cannot be dismissed by accident. The result is
// true only if the dialog closed with a true value, as onayla does; an invalid QVariant turns into
// false.
QCoro::Task<bool> programOnizlemesi(QWidget *baglam, FiyatOnizleme onizleme, bool sahip, bool sahipGerekir) {
    DpxPencere *pencere = fiyatOnizlemePenceresi(std::move(onizleme), sahip, sahipGerekir);
    DpxDiyalogAyari ayar;
    ayar.disariTiklaKapatir = false;
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, ayar);
    co_return sonuc.toBool();
}

QCoro::Task<bool> programOnayi(QWidget *baglam, QString baslik, QString etiket, DpxOnayAyari ayar) {
    co_return co_await dpxOnay(baglam, std::move(baslik), std::move(etiket), std::move(ayar));
}

QCoro::Task<> programHatasi(QWidget *baglam, QString baslik, QString metin) {
    co_await dpxHata(baglam, std::move(baslik), std::move(metin));
}

void programBildirimi(QWidget *baglam, QString mesaj, QString alt) {
    DpxBildirimAyari ayar;
    ayar.alt = std::move(alt);
    dpxBildirim(baglam, mesaj, ayar);
}

// Null selects the program's own dialogs.
const FiyatArayuzu &arayuzu(const FiyatArayuzu *arayuz) {
    return arayuz ? *arayuz : FiyatArayuzu::program();
}

// Compares the server's code carried by a ModulHatasi; any other exception gives false. Like
// durumKodu, it needs a non-null pointer.
bool sunucuKodu(std::exception_ptr hata, const char *kod) {
    try {
        std::rethrow_exception(hata);
    } catch (const ModulHatasi &e) {
        return e.sunucuKodu() == QLatin1String(kod);
    } catch (...) {
    }
    return false;
}

// An apply or undo whose outcome is open: never under a failure heading. The user is told where
// to look and may send the same write again under its id; declined, it stays open and the next
// price write reads it back first. The result once it went through, else none.
QCoro::Task<std::optional<FiyatSonucu>> belirsiziSonuclandir(QWidget *baglam, DepoFiyatIstemci &istemci,
                                                             const FiyatArayuzu &ui) {
    // Turns null when the widget is destroyed during a wait; the plain baglam pointer must not be
    // used after that.
    QPointer<QWidget> ev = baglam;
    DepoFiyatIstemci *i = &istemci;
    // Asks again as long as the resend itself ends open, and stops as soon as the write is no
    // longer open.
    while (ev && i->fiyatBelirsiz()) {
        DpxOnayAyari ayar;
        ayar.metin =
            i->fiyatBelirsizMetni() +
            QStringLiteral("\nİşlem Geçmişi'nde görüyorsanız değişiklik kaydedilmiştir. Görmüyorsanız aynı "
                           "işlemle yeniden gönderin: iki kez uygulanmaz.");
        const QString baslik = QStringLiteral("Sonuç belirsiz");
        const QString etiket = kDepoYenidenGonder;
        const bool yeniden = co_await ui.onay(baglam, baslik, etiket, ayar);
        if (!ev || !yeniden)
            co_return std::nullopt;
        // yanitiBekle hands the failure back as a value. That matters because C++ does not allow
        // co_await inside a catch block, and the error dialog below has to be awaited.
        QCoro::Task<IstekYaniti<FiyatSonucu>> gorev = yanitiBekle(i->fiyatYenidenGonder());
        IstekYaniti<FiyatSonucu> yanit = co_await std::move(gorev);
        // Checked before ev, so a write that went through is reported even if the widget has gone;
        // the callers test the widget themselves.
        if (yanit.deger)
            co_return yanit.deger;
        const std::exception_ptr &hata = yanit.hata;
        if (!ev)
            co_return std::nullopt;
        // A definite failure is shown and ends the loop. An open one falls through to the same
        // question again.
        if (!depoBelirsiz(hata)) {
            const QString hataBasligi = QStringLiteral("Uygulanamadı");
            const QString metin = hataMetni(hata);
            co_await ui.hata(baglam, hataBasligi, metin);
            co_return std::nullopt;
        }
    }
    co_return std::nullopt;
}

// What a failed price write shows: the server's text (else "İşlem tamamlanamadı.") under its
// heading. A signed write (an apply or an undo) shows a 409, a signature the data has outrun,
// under a heading of its own with what to do next.
struct FiyatYazmaHatasi {
    QString baslik;
    // Joined directly to the server's text, so it starts with a space. Without a value, a 409 is
    // shown like any other failure.
    std::optional<QString> imzaEki;
};

// The end of a price write: an open outcome settled with the user, a failure shown. The result
// once the write went through, else none.
QCoro::Task<std::optional<FiyatSonucu>> yazmaninSonucu(QWidget *baglam, DepoFiyatIstemci &istemci,
                                                       const FiyatArayuzu &ui, IstekYaniti<FiyatSonucu> yanit,
                                                       FiyatYazmaHatasi anlatim) {
    const std::exception_ptr hata = yanit.hata;
    if (!hata)
        co_return yanit.deger;
    // Must be tested before the failure dialog: a write with an open outcome may have been
    // applied, and calling it failed would invite a second one.
    if (depoBelirsiz(hata))
        co_return co_await belirsiziSonuclandir(baglam, istemci, ui);
    QString baslik = anlatim.baslik;
    QString metin = hataMetni(hata);
    // For example, an apply answered with 409 gets this heading and the server's text plus the
    // advice to retry. The same status on a write without imzaEki keeps its own heading.
    if (anlatim.imzaEki && durumKodu(hata) == 409) {
        baslik = QStringLiteral("Önizlemeden sonra veriler değişti");
        metin += *anlatim.imzaEki;
    }
    co_await ui.hata(baglam, baslik, metin);
    co_return std::nullopt;
}

} // namespace

// One static table, so references to it stay valid across the flows' waits.
const FiyatArayuzu &FiyatArayuzu::program() {
    static const FiyatArayuzu kProgram{programOnizlemesi, programOnayi, programHatasi, programBildirimi};
    return kProgram;
}

// Runs preview, confirmation, apply and notice in that order; a step that fails or is declined
// ends with no value. ayar.arayuz is held by reference over all the waits, so it must outlive the
// task.
QCoro::Task<std::optional<FiyatSonucu>> fiyatDegisikligiUygula(QWidget *baglam, DepoFiyatIstemci &istemci,
                                                               Json degisiklik, bool sahip,
                                                               FiyatAkisAyari ayar) {
    const FiyatArayuzu &ui = arayuzu(ayar.arayuz);
    QPointer<QWidget> ev = baglam;
    // Passes a copy, because the same change is needed again for the apply.
    QCoro::Task<IstekYaniti<FiyatOnizleme>> onizlemeGorevi = yanitiBekle(istemci.fiyatOnizle(degisiklik));
    IstekYaniti<FiyatOnizleme> okunan = co_await std::move(onizlemeGorevi);
    // Holds a value only when there is no error, so it is read only after the check below.
    const std::optional<FiyatOnizleme> &onizleme = okunan.deger;
    if (!ev)
        co_return std::nullopt;
    if (okunan.hata) {
        const QString baslik = QStringLiteral("Önizleme alınamadı");
        const QString metin = hataMetni(okunan.hata);
        co_await ui.hata(baglam, baslik, metin);
        co_return std::nullopt;
    }
    // The preview is skipped only if the caller asked for that and nothing in it needs the user.
    // With 0 affected products but sahipGerekli set and a user who is not the owner, the dialog
    // still opens and explains the block.
    const bool dogrudan = ayar.etkisizseDogrudan && onizleme->etkilenen == 0 && !onizleme->ikinciOnay &&
                          !(onizleme->sahipGerekli && !sahip);
    if (!dogrudan) {
        const FiyatOnizleme gosterilen = *onizleme;
        const bool sahipGerekir = ayar.sahipGerekir;
        const bool evet = co_await ui.onizleme(baglam, gosterilen, sahip, sahipGerekir);
        if (!evet || !ev)
            co_return std::nullopt;
    }
    // The count goes along only when a second confirmation was required. With 128 affected
    // products the user types 128 in the preview, and 128 is sent as onay_adet.
    std::optional<qint64> onayAdet;
    if (onizleme->ikinciOnay)
        onayAdet = onizleme->etkilenen;
    IstekYaniti<FiyatSonucu> yanit;
    bool tekrar = false;
    // Runs at most twice: once tekrar is set, the condition below cannot hold again and the loop
    // breaks.
    for (;;) {
        const QString imza = onizleme->imza;
        QCoro::Task<IstekYaniti<FiyatSonucu>> gorev =
            yanitiBekle(istemci.fiyatUygula(degisiklik, imza, onayAdet, tekrar));
        yanit = co_await std::move(gorev);
        if (!ev)
            co_return std::nullopt;
        // Testing tekrar first keeps a repeated AYNI_DEGISIKLIK from asking without end; the
        // second one is handled as an ordinary failure.
        if (!tekrar && yanit.hata && sunucuKodu(yanit.hata, "AYNI_DEGISIKLIK")) {
            // The server applied this very change minutes ago: only the user's word applies it again.
            DpxOnayAyari ayar;
            ayar.metin = hataMetni(yanit.hata);
            ayar.tehlike = true;
            const QString baslik = QStringLiteral("Bu değişiklik az önce uygulandı");
            const QString etiket = QStringLiteral("Yeniden uygula");
            const bool evet = co_await ui.onay(baglam, baslik, etiket, ayar);
            if (!ev || !evet)
                co_return std::nullopt;
            tekrar = true;
            continue;
        }
        break;
    }
    FiyatYazmaHatasi anlatim{.baslik = QStringLiteral("Uygulanamadı"),
                             .imzaEki = QStringLiteral(" Yeniden deneyin; güncel önizleme gösterilecek.")};
    const std::optional<FiyatSonucu> sonuc =
        co_await yazmaninSonucu(baglam, istemci, ui, std::move(yanit), std::move(anlatim));
    if (!ev || !sonuc)
        co_return std::nullopt;
    // The server's message wins over the default text. The line about the site appears only from
    // one product up; at 0 the second line stays empty.
    ui.bildirim(ev, sonuc->mesaj.isEmpty() ? QStringLiteral("Değişiklik uygulandı") : sonuc->mesaj,
                sonuc->siteDegisecek >= 1 ? fiyatSayi(sonuc->siteDegisecek) +
                                                QStringLiteral(" ürünün site fiyatı gönderim sırasına alındı")
                                          : QString());
    co_return sonuc;
}

// Writes directly, without preview, signature or count. With no signature there is no outrun
// preview to explain, so imzaEki stays empty.
QCoro::Task<std::optional<FiyatSonucu>> fiyatBilgisiKaydet(QWidget *baglam, DepoFiyatIstemci &istemci,
                                                           Json degisiklik, const FiyatArayuzu *arayuz) {
    const FiyatArayuzu &ui = arayuzu(arayuz);
    QPointer<QWidget> ev = baglam;
    QCoro::Task<IstekYaniti<FiyatSonucu>> gorev = yanitiBekle(istemci.fiyatUygula(std::move(degisiklik)));
    IstekYaniti<FiyatSonucu> yanit = co_await std::move(gorev);
    if (!ev)
        co_return std::nullopt;
    FiyatYazmaHatasi anlatim{.baslik = QStringLiteral("Kaydedilemedi"), .imzaEki = std::nullopt};
    const std::optional<FiyatSonucu> sonuc =
        co_await yazmaninSonucu(baglam, istemci, ui, std::move(yanit), std::move(anlatim));
    if (!ev || !sonuc)
        co_return std::nullopt;
    ui.bildirim(ev, sonuc->mesaj.isEmpty() ? QStringLiteral("Kaydedildi") : sonuc->mesaj, QString());
    co_return sonuc;
}

// Two lines: type and time, then the operation's summary.
QString fiyatGeriAlmaMetni(const FiyatIslemi &islem) {
    return fiyatTurEtiketi(islem.tur) + QStringLiteral(" · ") + fiyatTarihSaat(islem.createdAt) + u'\n' +
           islem.ozet;
}

// The first and last items are always there, the middle two only from a count of 1. With 40 to
// restore, 2 changed since, 0 to recalculate and 5 on the site, the list has three items: 40, 2
// and 5.
QStringList fiyatGeriAlmaMaddeleri(const FiyatGeriAlOnizleme &o) {
    QStringList maddeler{fiyatSayi(o.geriAlinacak) +
                         QStringLiteral(" kayıt işlemden önceki değerine döner.")};
    if (o.sonradanDegisen >= 1)
        maddeler << fiyatSayi(o.sonradanDegisen) +
                        QStringLiteral(
                            " kayıt bu işlemden sonra yeniden değiştiği için ATLANIR (son değer korunur).");
    if (o.yenidenHesaplanan >= 1)
        maddeler << fiyatSayi(o.yenidenHesaplanan) +
                        QStringLiteral(" ürünün fiyatı geri dönen grup oranlarına göre yeniden hesaplanır.");
    maddeler << (o.siteDegisecek < 1 ? QStringLiteral("Sitedeki fiyatlar değişmez.")
                                     : fiyatSayi(o.siteDegisecek) +
                                           QStringLiteral(" ürünün fiyatı CANLI SİTENİZE gönderilecek."));
    return maddeler;
}

// True only after the undo went through. A refusal, an error, a declined question, an outcome left
// open or a vanished widget all give false, so the caller can refresh on true alone.
QCoro::Task<bool> fiyatIsleminiGeriAl(QWidget *baglam, DepoFiyatIstemci &istemci, FiyatIslemi islem,
                                      bool sahip, const FiyatArayuzu *arayuz) {
    const FiyatArayuzu &ui = arayuzu(arayuz);
    QPointer<QWidget> ev = baglam;
    const qint64 islemId = islem.id;
    QCoro::Task<IstekYaniti<FiyatGeriAlOnizleme>> onizlemeGorevi =
        yanitiBekle(istemci.fiyatGeriAlOnizle(islemId));
    IstekYaniti<FiyatGeriAlOnizleme> okunan = co_await std::move(onizlemeGorevi);
    const std::optional<FiyatGeriAlOnizleme> &onizleme = okunan.deger;
    if (!ev)
        co_return false;
    if (okunan.hata) {
        const QString baslik = QStringLiteral("Geri alınamıyor");
        const QString metin = hataMetni(okunan.hata);
        co_await ui.hata(baglam, baslik, metin);
        co_return false;
    }
    // Stops before the question, so a user who is not the owner is never asked to confirm an undo
    // reserved for the owner.
    if (onizleme->sahipGerekli && !sahip) {
        const QString baslik = QStringLiteral("Firma sahibi onayı gerekiyor");
        const QString metin = QStringLiteral("Bu işlemi yalnız firma sahibi geri alabilir.");
        co_await ui.hata(baglam, baslik, metin);
        co_return false;
    }
    DpxOnayAyari onayAyari;
    onayAyari.metin = fiyatGeriAlmaMetni(islem);
    onayAyari.maddeler = fiyatGeriAlmaMaddeleri(*onizleme);
    onayAyari.tehlike = true;
    const QString onayBasligi = QStringLiteral("İşlem geri alınsın mı?");
    const QString onayEtiketi = QStringLiteral("Evet, geri al");
    const bool evet = co_await ui.onay(baglam, onayBasligi, onayEtiketi, onayAyari);
    if (!evet || !ev)
        co_return false;
    // The signature of the undo's preview goes back with the write; a 409 then means the data has
    // moved on since that preview.
    const QString imza = onizleme->imza;
    QCoro::Task<IstekYaniti<FiyatSonucu>> gorev = yanitiBekle(istemci.fiyatGeriAl(islemId, imza));
    IstekYaniti<FiyatSonucu> yanit = co_await std::move(gorev);
    if (!ev)
        co_return false;
    FiyatYazmaHatasi anlatim{.baslik = QStringLiteral("Geri alınamadı"),
                             .imzaEki = QStringLiteral(" Yeniden deneyin.")};
    const std::optional<FiyatSonucu> sonuc =
        co_await yazmaninSonucu(baglam, istemci, ui, std::move(yanit), std::move(anlatim));
    if (!ev || !sonuc)
        co_return false;
    ui.bildirim(ev, sonuc->mesaj.isEmpty() ? QStringLiteral("İşlem geri alındı") : sonuc->mesaj, QString());
    co_return true;
}

// Builds the whole body once from the preview: summary, counters, site strip, warnings, sample
// table, then the boxes for the second confirmation and the owner's block. The texts of counters
// and warnings are also kept in members.
FiyatOnizlemeGovdesi::FiyatOnizlemeGovdesi(FiyatOnizleme onizleme, bool sahip, bool sahipGerekir,
                                           QWidget *ust)
    : QWidget(ust), onizleme_(std::move(onizleme)), sahip_(sahip), sahipGerekir_(sahipGerekir) {
    // Refers to the member, because the parameter of nearly the same name has been moved from.
    const FiyatOnizleme &o = onizleme_;
    auto *d = dpxDikeyDuzen(this, 14);

    auto *ust_ = dpxYatayDuzen(nullptr, 10);
    ust_->addWidget(new IkonEtiketi(tehlike() ? Ikon{0xF071} : Ikon{0xF0E7}, 16,
                                    QColor(tehlike() ? Tema::Palet::kirmizi600 : Tema::Palet::mavi600), this),
                    0, Qt::AlignTop);
    // Without a summary the stretch takes its place and keeps the icon on the left.
    if (!o.ozet.isEmpty())
        ust_->addWidget(fiyatEtiketi(o.ozet, 13.5, QFont::Bold, Tema::Palet::gri900, this), 1);
    else
        ust_->addStretch(1);
    d->addLayout(ust_);

    auto *sayaclar = dpxYatayDuzen(nullptr, 18);
    // Stores the value under the caption as written; only the label on screen is in capitals, so
    // sayacDegeri must be asked with the original spelling.
    const auto sayac = [&](const QString &baslik, const QString &deger, std::optional<QRgb> renk) {
        sayaclar_.insert(baslik, deger);
        auto *s = dpxDikeyDuzen(nullptr, 2);
        s->addWidget(fiyatEtiketi(buyukHarf(baslik), 10.5, QFont::DemiBold, Tema::Palet::gri500, this));
        auto *deg = fiyatEtiketi(deger, 18, QFont::ExtraBold, renk.value_or(Tema::Palet::gri900), this);
        deg->setWordWrap(false);
        s->addWidget(deg);
        sayaclar->addLayout(s);
    };
    sayac(QStringLiteral("Etkilenen ürün"), fiyatSayi(o.etkilenen), std::nullopt);
    // Green when the site stays as it is, amber as soon as one product changes there.
    sayac(QStringLiteral("Sitede değişecek"), fiyatSayi(o.siteDegisecek),
          o.siteDegisecek < 1 ? Tema::Palet::yesil700 : Tema::Palet::amber600);
    sayac(QStringLiteral("Artan / azalan"), fiyatSayi(o.artan) + QStringLiteral(" / ") + fiyatSayi(o.azalan),
          std::nullopt);
    sayac(QStringLiteral("Ort. değişim"), fiyatDegisimi(o.ortDegisim), std::nullopt);
    sayac(QStringLiteral("En büyük değişim"), fiyatDegisimi(o.maxDegisim), std::nullopt);
    if (o.zararSayisi >= 1)
        sayac(QStringLiteral("Zarara düşen"), fiyatSayi(o.zararSayisi), Tema::Palet::kirmizi600);
    sayaclar->addStretch(1);
    d->addLayout(sayaclar);

    d->addWidget(new SiteSeridi(o.siteDegisecek, this));

    // Keeps the text in uyarilar_ as well as drawing it, in the order of the checks below. Each
    // count warns only from 1 up.
    const auto uyari = [&](QRgb renk, const QString &metin) {
        uyarilar_ << metin;
        auto *satir = dpxYatayDuzen(nullptr, 8);
        satir->addWidget(new IkonEtiketi(Ikon{0xF06A}, 13, QColor(renk), this), 0, Qt::AlignTop);
        satir->addWidget(fiyatEtiketi(metin, 12.5, QFont::Normal, Tema::Palet::gri700, this), 1);
        d->addLayout(satir);
    };
    if (o.zararSayisi >= 1)
        uyari(Tema::Palet::kirmizi600,
              fiyatSayi(o.zararSayisi) +
                  QStringLiteral(" üründe net satış beklenen alışın altına düşüyor (zarar)."));
    if (o.kurFreni)
        uyari(Tema::Palet::amber600, QStringLiteral("Kur değişimi onay bekliyor: değişiklik kaydedilir, site "
                                                    "gönderimi Döviz ekranındaki onaydan sonra yapılır."));
    if (o.pasifSayisi >= 1)
        uyari(Tema::Palet::gri500, fiyatSayi(o.pasifSayisi) + QStringLiteral(" pasif ürün de güncellenir."));
    if (o.elleFiyatli >= 1)
        uyari(Tema::Palet::gri500,
              fiyatSayi(o.elleFiyatli) + QStringLiteral(" elle fiyatlı üründe net satış değişmez (yalnız "
                                                        "liste ya da beklenen alış güncellenir)."));
    if (o.markaUyumsuz >= 1)
        uyari(Tema::Palet::amber600,
              fiyatSayi(o.markaUyumsuz) +
                  QStringLiteral(" ürün, markası grubun markasıyla uyuşmadığı için ATLANIR."));
    if (o.alisYok >= 1)
        uyari(Tema::Palet::gri500,
              fiyatSayi(o.alisYok) +
                  QStringLiteral(" üründe alış anlaşması yok (beklenen alış ve marj hesaplanmaz)."));

    if (!o.ornek.isEmpty()) {
        // With 20 samples of 45 affected products the heading reads "Örnek ürünler (20 / 45, …)";
        // when the samples cover all of them it is just "Etkilenen ürünler".
        const QString baslik = o.ornek.size() < o.etkilenen
                                   ? QStringLiteral("Örnek ürünler (%1 / %2, en büyük değişim önce)")
                                         .arg(o.ornek.size())
                                         .arg(fiyatSayi(o.etkilenen))
                                   : QStringLiteral("Etkilenen ürünler");
        d->addWidget(fiyatEtiketi(baslik, 12.5, QFont::Bold, Tema::Palet::gri700, this));
        auto *tablo = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ürün")),
                                    DpxSutun::sabit(QStringLiteral("Liste"), 118, true),
                                    DpxSutun::sabit(QStringLiteral("Net satış"), 118, true),
                                    DpxSutun::sabit(QStringLiteral("Site (₺)"), 128, true),
                                    DpxSutun::sabit(QStringLiteral("Değişim"), 84, true),
                                    DpxSutun::sabit(QStringLiteral("Marj"), 104, true)},
                                   860, this);
        tablo->setObjectName(QStringLiteral("ornekler"));
        const auto tutar = [](std::optional<double> x) {
            return fiyatTutari(x);
        };
        const auto yuzde = [](std::optional<double> x) {
            return fiyatYuzdesi(x);
        };
        QList<DpxSatir> satirlar;
        for (const FiyatOrnegi &r : o.ornek) {
            // The second line under the product's name. An empty code is left out, so no stray
            // separator appears before the pb label.
            DpxHucreSatiri alt;
            QStringList parcalar;
            if (!r.kod.isEmpty())
                parcalar << r.kod;
            parcalar << fiyatPbEtiketi(r.pb);
            alt << DpxParca::metin(parcalar.join(QStringLiteral(" · ")), yazi(11.5, 0, Tema::Palet::gri500));
            if (r.durum == 0)
                alt << DpxParca::pill(pillVerisi(QStringLiteral("Pasif"), QStringLiteral("muted")));
            // Grey for no change or an unknown one, amber for a rise, blue for a fall: +4 is
            // amber, -2 blue.
            const QRgb degisimRengi = !r.degisim || *r.degisim == 0 ? Tema::Palet::gri400
                                      : *r.degisim > 0              ? Tema::Palet::amber600
                                                                    : Tema::Palet::mavi600;
            DpxHucre marj = fiyatOnceSonra(r.marjOnce, r.marjSonra, yuzde);
            // A loss adds its pill as an extra line below the margin, so the cell is rebuilt from
            // its lines.
            if (r.zarar) {
                QList<DpxHucreSatiri> s = marj.satirlar();
                s.append({DpxParca::pill(pillVerisi(QStringLiteral("Zarar"), QStringLiteral("cikis")))});
                marj = DpxHucre::satirlar(s);
            }
            // The six cells must follow the order of the columns declared above.
            satirlar.append(
                {DpxHucre::satirlar({{DpxParca::metin(r.ad, yazi(0, QFont::DemiBold))}, alt}),
                 fiyatOnceSonra(r.listeOnce, r.listeSonra, tutar),
                 fiyatOnceSonra(r.netOnce, r.netSonra, tutar), fiyatOnceSonra(r.siteOnce, r.siteSonra, tutar),
                 DpxHucre::metin(fiyatDegisimi(r.degisim), yazi(0, QFont::Bold, degisimRengi)), marj});
        }
        tablo->satirlariAyarla(satirlar);
        d->addWidget(tablo);
    }

    if (o.ikinciOnay) {
        auto *kutu = new TonluKutu(Tema::Palet::kirmizi50, Tema::Palet::kirmizi200, this);
        kutu->setObjectName(QStringLiteral("ikinciOnay"));
        kutu->dizi()->addWidget(fiyatEtiketi(QStringLiteral("İkinci onay gerekiyor"), 13, QFont::Bold,
                                             Tema::Palet::kirmizi700, kutu));
        QStringList nedenler;
        for (const QString &kod : o.ikinciOnayNeden)
            nedenler << QStringLiteral("• ") + fiyatNedenMetni(kod);
        // The server may ask for a second confirmation without giving reasons; the box then names
        // the general ones.
        if (nedenler.isEmpty())
            nedenler << QStringLiteral("• Büyük fiyat değişimi, çok sayıda ürün ya da zarar.");
        for (const QString &n : nedenler)
            kutu->dizi()->addWidget(fiyatEtiketi(n, 12.5, QFont::Normal, Tema::Palet::gri800, kutu));
        // Plain digits, not fiyatSayi's format, because adetTamam compares the typed text with
        // exactly this form.
        const QString adet = QString::number(o.etkilenen);
        kutu->dizi()->addWidget(
            fiyatEtiketi(QStringLiteral("Onaylamak için etkilenen ürün sayısını yazın: ") + adet, 12.5,
                         QFont::DemiBold, Tema::Palet::gri900, kutu));
        DpxGirdi::Ayar ayar;
        ayar.ipucu = adet;
        ayar.sayisal = true;
        // A user who may not approve sees the field but cannot fill it, and it does not take the
        // focus.
        ayar.saltOkunur = sahipEngeli();
        ayar.otomatikOdak = !sahipEngeli();
        ayar.degisti = [this](const QString &) {
            durumuGuncelle();
        };
        // Enter takes the same path as the button, so onayla's checks apply to both.
        ayar.enter = [this] {
            onayla();
        };
        adet_ = new DpxGirdi(ayar, kutu);
        adet_->setObjectName(QStringLiteral("adet"));
        adet_->setFixedWidth(180);
        kutu->dizi()->addWidget(adet_);
        d->addWidget(kutu);
    }
    // Independent of the box above: a non-owner facing a second confirmation sees both.
    if (sahipEngeli()) {
        auto *kutu = new TonluKutu(Tema::Palet::turuncu50, Tema::Palet::turuncu200, this);
        kutu->setObjectName(QStringLiteral("sahipEngeli"));
        kutu->dizi()->addWidget(
            fiyatEtiketi(QStringLiteral("Bu değişikliği yalnız firma sahibi onaylayabilir. Grup "
                                        "düzeyindeki ve ikinci onay gerektiren fiyat kararları firma "
                                        "sahibine aittir."),
                         12.5, QFont::DemiBold, Tema::Palet::turuncu700, kutu));
        d->addWidget(kutu);
    }
}

// Only chooses the icon and its colour at the top; it blocks nothing.
bool FiyatOnizlemeGovdesi::tehlike() const {
    return onizleme_.ikinciOnay || onizleme_.zararSayisi >= 1;
}

// The owner is never blocked. Anyone else is blocked by any one of the three: the caller's demand,
// a second confirmation or the server's sahipGerekli.
bool FiyatOnizlemeGovdesi::sahipEngeli() const {
    return !sahip_ && (sahipGerekir_ || onizleme_.ikinciOnay || onizleme_.sahipGerekli);
}

// Compares text, not numbers. For 128 affected products " 128 " passes after trimming, while
// "0128" or an empty field does not.
bool FiyatOnizlemeGovdesi::adetTamam() const {
    if (!onizleme_.ikinciOnay)
        return true;
    return adet_ && adet_->metin().trimmed() == QString::number(onizleme_.etkilenen);
}

void FiyatOnizlemeGovdesi::onayla() {
    // Checked again here because Enter in the count field arrives without passing the button,
    // whose disabled state would not stop it.
    if (sahipEngeli() || !adetTamam())
        return;
    Q_EMIT onaylandi();
    // This true becomes the dialog's result, which programOnizlemesi returns as the user's
    // consent. The signal goes out first, while the dialog is still open.
    dpxDiyalogKapat(this, true);
}

// Empty for a counter that was not drawn, such as "Zarara düşen" when no product falls into a
// loss.
QString FiyatOnizlemeGovdesi::sayacDegeri(const QString &baslik) const {
    return sayaclar_.value(baslik);
}

// The window with its button is created after this body, so the button is handed over later and
// given its state at once.
void FiyatOnizlemeGovdesi::birincilBagla(DpxDugme *dugme) {
    birincil_ = dugme;
    durumuGuncelle();
}

void FiyatOnizlemeGovdesi::durumuGuncelle() {
    // Edits may call this before a button is bound.
    if (!birincil_)
        return;
    const bool acik = !sahipEngeli() && adetTamam();
    birincil_->setEnabled(acik);
    // The kit's button draws the same when disabled: a closed one is shown faded.
    auto *soluk = new QGraphicsOpacityEffect(birincil_);
    soluk->setOpacity(acik ? 1.0 : 0.45);
    // The widget takes ownership of the effect and deletes the one set before, so a new one on
    // every edit does not pile up.
    birincil_->setGraphicsEffect(soluk);
}

DpxPencere *fiyatOnizlemePenceresi(FiyatOnizleme onizleme, bool sahip, bool sahipGerekir) {
    // Read before onizleme is moved into the body. The label says whether confirming also sends
    // prices to the site.
    const QString etiket =
        onizleme.siteDegisecek < 1 ? QStringLiteral("Uygula") : QStringLiteral("Uygula ve siteye gönder");
    auto *govde = new FiyatOnizlemeGovdesi(std::move(onizleme), sahip, sahipGerekir);
    DpxPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Önizleme — onayınız gerekiyor");
    ayar.govde = govde;
    ayar.enFazlaGenislik = 960;
    ayar.birincilEtiket = etiket;
    ayar.mesgulEtiket = etiket;
    // The window's action may outlive the body, so it checks before calling.
    QPointer<FiyatOnizlemeGovdesi> g = govde;
    ayar.birincilEylem = [g] {
        if (g)
            g->onayla();
    };
    auto *pencere = new DpxPencere(ayar);
    // The button is found by its object name. If none were found, durumuGuncelle would return
    // early and the button's state would not follow the checks.
    govde->birincilBagla(pencere->findChild<DpxDugme *>(QStringLiteral("birincil")));
    return pencere;
}

} // namespace tarvix
