/*
 * Carries the contract screens' loads and writes from the press to the report. A write is wrapped
 * as a function giving a SatirYaniti and goes through eylem, which takes the list's lock, has
 * satirEylemi send and report it, reloads and lets go. calistir and sil both end there, and
 * pencereAc does too once its window has saved. Loads raise veriSurumu_, from which
 * yenidenCizilecek tells a screen whether to draw. A screen can be closed during an await, so code
 * that follows one checks a QPointer before touching members.
 */
#include "app/ekranlar/teklif/ek/sz_akis.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/ortak/satir_eylemi_akisi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/ek/sz_yazmalar.h"
#include "app/ekranlar/teklif/pdf/teklif_pdf_goruntuleyici.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

QCoro::Task<bool> kitOnayi(QWidget *baglam, QString baslik, QString onay, QString metin, QStringList maddeler,
                           bool tehlike) {
    DpxOnayAyari ayar{.metin = std::move(metin), .maddeler = std::move(maddeler), .tehlike = tehlike};
    co_return co_await dpxOnay(baglam, std::move(baslik), std::move(onay), std::move(ayar));
}

QCoro::Task<> kitHatasi(QWidget *baglam, QString baslik, QString detay) {
    co_await dpxHata(baglam, std::move(baslik), std::move(detay));
}

} // namespace

SzSorular::SzSorular()
    : onay(kitOnayi), hata(kitHatasi),
      bildirim([](QWidget *baglam, QString mesaj) { dpxBildirim(baglam, mesaj); }),
      siteyiAc([](QString yol) { tarvix::siteyiAc(yol); }) {}

// Fills git and pdf only while they are empty, so functions put in earlier survive and repeated
// calls change nothing. Both lambdas keep a plain pointer to the session and must not be called
// after it is gone.
SzSorular &szSorular(Kapsayici &oturum) {
    SzSorular &s = oturum.al<SzSorular>();
    if (!s.git) {
        Kapsayici *k = &oturum;
        s.git = [k](QString rota) {
            ekranaGit(*k, rota);
        };
    }
    if (!s.pdf) {
        Kapsayici *k = &oturum;
        s.pdf = [k](QWidget *baglam, QString dosyaAdi, QString baslik, qint64 id) {
            TeklifIstemci *istemci = &teklifIstemciProvider(*k);
            // A QCoro task starts at once and runs on after its Task object is destroyed, so the
            // window outlives this lambda.
            QCoro::Task<> is = tklPdfPenceresi(baglam, *k, std::move(dosyaAdi), std::move(baslik),
                                               [istemci, id]() { return istemci->pdf(id); });
            Q_UNUSED(is);
        };
    }
    return s;
}

QString szHataMetni(std::exception_ptr hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ApiException &h) {
        return tklHataMetni(std::current_exception());
    } catch (...) {
    }
    return kSzGenelHata;
}

QString szSunucuMesaji(const Json &zarf) {
    const QString m = azS(azAlan(zarf, "message")).trimmed();
    return ModulHatasi::guvenli(m, 300) ? m : QString();
}

// Only a ModulHatasi can call the outcome open; null and every other type give false, so
// szSatirHatasi reports them as refused.
bool szBelirsiz(std::exception_ptr hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ModulHatasi &h) {
        return h.belirsiz();
    } catch (...) {
    }
    return false;
}

SzAkis::SzAkis(QWidget *ekran, Kapsayici &oturum, Getir getir)
    : SayfaliListe([g = std::move(getir)](int) { return g(); }, 0, ekran), ekran_(ekran), oturum_(oturum) {}

TeklifIstemci &SzAkis::istemci() const {
    return teklifIstemciProvider(oturum_);
}

SzSorular &SzAkis::sorular() const {
    return szSorular(oturum_);
}

std::optional<QString> SzAkis::hataMetni() const {
    // A failure stands until the next load starts, as the screens show it.
    if (yukleniyor() || !yuklemeHatasi())
        return std::nullopt;
    return szHataMetni(yuklemeHatasi());
}

void SzAkis::ilkSayfaGeldi() {
    ++veriSurumu_;
    if (yuklendi)
        satirlariGuncelle(yuklendi);
}

void SzAkis::veriAyarla(Json veri) {
    ++veriSurumu_;
    satirlariGuncelle([&veri](Json &gosterilen) { gosterilen = std::move(veri); });
}

// The number rises although nothing is left to draw: yenidenCizilecek returns false without data
// and leaves the mark alone, and the next load raises the number again, so the content is then
// drawn even for equal data.
void SzAkis::veriBirak() {
    ++veriSurumu_;
    bosalt(sorgu());
}

// The mark joins version, tab and busy flag. With version 3, tab "a" and no write it is "3|a|0"; a
// starting write makes it "3|a|1", so the first call returns true and the next false.
bool SzAkis::yenidenCizilecek(QString &iz, const QString &sekme) const {
    if (!veri())
        return false;
    const QString yeni = QString::number(veriSurumu_) + u'|' + sekme + u'|' + (mesgul() ? u'1' : u'0');
    if (yeni == iz)
        return false;
    iz = yeni;
    return true;
}

// Json(true) equals neither the number 1 nor the text "true", so both deny the right, as does an
// izinler that is no object.
bool SzAkis::izin(const Json &veri, const char *anahtar) {
    const Json &izinler = azAlan(veri, "izinler");
    return izinler.is_object() && azAlan(izinler, anahtar) == Json(true);
}

QCoro::Task<Json> SzAkis::veriGetir(QString yol, QList<std::pair<QString, QString>> sorgu) const {
    TeklifIstemci *istemci = &this->istemci();
    Json zarf = co_await istemci->getir(std::move(yol), std::move(sorgu));
    // Moved out, not copied: a catalogue page is 500 products.
    if (zarf.is_object()) {
        const auto it = zarf.find("data");
        if (it != zarf.end() && it->is_object())
            co_return std::move(*it);
    }
    // Data that is missing, null or an array becomes an empty object, so callers need no type
    // check of their own.
    co_return Json::object();
}

void SzAkis::mesgulAyarla(bool mesgul) {
    if (mesgul)
        kilitAl();
    else
        kilidiBirak();
}

QCoro::Task<> SzAkis::tazeOku() {
    return oku(sorgu(), true);
}

SatirYaniti szSatirHatasi(std::exception_ptr hata) {
    SatirYaniti y;
    y.sonuc = szBelirsiz(hata) ? SatirSonucu::belirsiz : SatirSonucu::reddedildi;
    y.hata = szHataMetni(hata);
    return y;
}

namespace {

// The write's outcome as the row action's.
QCoro::Task<SatirYaniti> szYazmaGonder(SzAkis::Yazma yazma) {
    SatirYaniti y;
    try {
        y.mesaj = co_await yazma();
        y.sonuc = SatirSonucu::kaydedildi;
    } catch (...) {
        y = szSatirHatasi(std::current_exception());
    }
    co_return y;
}

// The server's message as the screen's toast; none when it gave none.
QCoro::Task<> szYazmaBildir(QPointer<SzAkis> ben, SatirYaniti y) {
    if (ben && ben->ekran() && !y.mesaj.isEmpty())
        ben->sorular().bildirim(ben->ekran(), y.mesaj);
    co_return;
}

QCoro::Task<> szYazmaHatasi(QPointer<SzAkis> ben, QString baslik, QString detay) {
    if (!ben || !ben->ekran())
        co_return;
    // Copied into this coroutine's frame, so the function lives until the dialog closes even if
    // the one in SzSorular is replaced meanwhile.
    auto soru = ben->sorular().hata;
    QWidget *ekran = ben->ekran();
    co_await soru(ekran, std::move(baslik), std::move(detay));
}

} // namespace

void SzAkis::raporlariAyarla(SatirEylemiAyari &ayar, QString hataBasligi) {
    const QPointer<SzAkis> ben(this);
    ayar.hataBasligi = std::move(hataBasligi);
    ayar.belirsizBasligi = kSzBelirsizBaslik;
    ayar.bildir = [ben](QWidget *, QString, SatirYaniti y) {
        return szYazmaBildir(ben, y);
    };
    ayar.hataGoster = [ben](QString baslik, QString detay) {
        return szYazmaHatasi(ben, baslik, detay);
    };
}

QCoro::Task<> SzAkis::calistir(Yazma yazma, QString hataBasligi) {
    Gonderim gonder = [yazma = std::move(yazma)] {
        return szYazmaGonder(yazma);
    };
    co_await eylem(std::move(gonder), std::move(hataBasligi));
}

// The flow belongs to the session's SzYazmalar and is looked up by path and record, so a deletion
// left open is found again on the next press.
QCoro::Task<> SzAkis::sil(QString yol, Json govde, QString kayit, QString hataBasligi) {
    SzYazmalar *yazmalar = &szYazmalar(oturum_);
    SzOlusturmaAkisi *akis = &yazmalar->akis(SzYazmalar::silmeNiyeti(yol, kayit), yol, false);
    SzYazmalar::Gonderim gonderim = yazmalar->gonderim(yol, govde);
    Gonderim gonder = [akis, govde, gonderim] {
        return satirAkistaGonder<Json, TeklifHata>(akis, govde, gonderim, Json::object(), szSunucuMesaji);
    };
    co_await eylem(std::move(gonder), std::move(hataBasligi));
}

QCoro::Task<> SzAkis::eylem(Gonderim gonder, QString hataBasligi) {
    // A press during another write is dropped, not queued.
    if (mesgul())
        co_return;
    const QPointer<SzAkis> ben(this);
    // One write at a time on the whole screen; the lock stays until the reload after the report
    // has answered, so nothing is pressed over data about to change.
    SatirEylemiAyari ayar{.anahtar = QStringLiteral("yazma"),
                          .isaret =
                              [ben](bool m) {
                                  if (ben && m)
                                      ben->kilitAl();
                              },
                          .gonder = std::move(gonder)};
    raporlariAyarla(ayar, std::move(hataBasligi));
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(s)
    if (!ben || !ekran_)
        co_return;
    // Reloads whatever the outcome, refusals included: a write whose answer was lost may still
    // have changed the data.
    co_await tazeOku();
    if (!ben || !ekran_)
        co_return;
    kilidiBirak();
}

// Three endings: a message runs calistir for the toast and the reload; a window closed after a
// failed save only reloads, since that save may have reached the server; a window closed without a
// failure does nothing. If one save fails and a second succeeds, the message wins and one reload
// runs.
QCoro::Task<> SzAkis::pencereAc(Pencere pencere, QString niyet) {
    QPointer<SzAkis> ben(this);
    // Cleared for each window, or a failure in an earlier one would cause a reload here.
    yazmaBasarisiz_ = false;
    TeklifIstemci *istemci = &this->istemci();
    Kayit kaydet = [ben, istemci, niyet](QString yol, Json govde) -> QCoro::Task<QString> {
        return pencereKaydi(ben, istemci, niyet, std::move(yol), std::move(govde));
    };
    std::optional<QString> sonuc = co_await pencere(std::move(kaydet));
    // ben is tested first because ekran_ is a member and cannot be read once the flow is deleted.
    if (!ben || !ekran_)
        co_return;
    if (sonuc) {
        const QString mesaj = *sonuc;
        // Not a coroutine itself: hazirMesaj takes the message by value into its own frame, so the
        // text does not depend on the lambda's captures staying alive.
        Yazma yazma = [mesaj]() -> QCoro::Task<QString> {
            return hazirMesaj(mesaj);
        };
        co_await calistir(std::move(yazma));
    } else if (yazmaBasarisiz_) {
        co_await tazeOku();
    }
}

QCoro::Task<QString> SzAkis::hazirMesaj(QString mesaj) {
    co_return mesaj;
}

QCoro::Task<QString> SzAkis::postMesaji(TeklifIstemci *istemci, QString yol, Json govde, QString kimlik) {
    const Json zarf =
        co_await istemci->yaz(std::move(yol), std::move(govde), std::nullopt, std::move(kimlik));
    co_return szSunucuMesaji(zarf);
}

// Static, with the flow held weakly, because a window may still be saving after its screen has
// closed. An empty niyet means a plain post; a given one sends the save through SzYazmalar while
// the flow lives.
QCoro::Task<QString> SzAkis::pencereKaydi(QPointer<SzAkis> ben, TeklifIstemci *istemci, QString niyet,
                                          QString yol, Json govde) {
    try {
        if (!niyet.isEmpty() && ben) {
            SzYazmalar &y = szYazmalar(ben->oturum_);
            const Json zarf = co_await y.yaz(std::move(niyet), std::move(yol), std::move(govde), false);
            co_return szSunucuMesaji(zarf);
        }
        co_return co_await postMesaji(istemci, std::move(yol), std::move(govde));
    } catch (...) {
        // The window shows the failure and stays open; closed later, the screen reloads.
        if (ben)
            ben->yazmaBasarisiz_ = true;
        throw;
    }
}

} // namespace tarvix
