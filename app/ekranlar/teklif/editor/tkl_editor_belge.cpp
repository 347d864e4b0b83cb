// The document's own writes: header fields, the internal note, banner, view, VAT mode, bank,
// currency of all lines, template, status and a new revision.
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"

#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"

namespace tarvix {

namespace {

// The document-level keys an answer without its own header block may carry.
constexpr const char *kBelgeAlanlari[] = {
    "banka_baslik",     "tl_iban",          "euro_iban", "dolar_iban", "banner_id",
    "header_banner_id", "is_custom_header", "sablon_id", "kdv_modu",   "motor"};

} // namespace

// Takes a server answer into the open document. A non-empty belge block is used whole; without one
// only the top-level keys named in kBelgeAlanlari are picked, so {"kdv_modu": "dahil", "x": 1}
// contributes kdv_modu and x is dropped. View and totals are replaced only when the answer has
// them. The object check matters because value() throws on other JSON types.
void TeklifEditorDenetcisi::belgeYanitiUygula(const Json &yanit) {
    if (!detay_ || !yanit.is_object())
        return;
    Json ekler = Json::object();
    const Json belge = tklM(yanit.value("belge", Json()));
    if (!belge.empty()) {
        ekler = belge;
    } else {
        for (const char *a : kBelgeAlanlari)
            if (yanit.contains(a))
                ekler[a] = yanit[a];
    }
    TeklifDetay::Degisiklik d;
    d.belge = detay_->belge.ile(ekler);
    if (yanit.contains("gorunum"))
        d.gorunum = TeklifGorunum::json(yanit["gorunum"]);
    if (yanit.contains("hesap") && yanit["hesap"].is_object())
        d.hesap = TeklifHesap::json(yanit["hesap"], _kimlikler());
    detay_ = detay_->kopya(std::move(d));
}

// istek is taken by value so that the function, and what it captured, lives in this coroutine's
// frame while its request runs.
QCoro::Task<> TeklifEditorDenetcisi::belgeIsi(std::function<QCoro::Task<Json>()> istek, Json taban,
                                              bool uygula, bool sonraYenile) {
    QPointer<TeklifEditorDenetcisi> ben(this);
    const Json c = co_await istek();
    if (!ben)
        co_return;
    if (uygula) {
        // taban holds what the answer may leave out, and the answer's keys go over it: banner_id 5
        // in taban with 7 in the answer gives 7, with none it stays 5. A filled belge block in the
        // answer makes belgeYanitiUygula pass over the top-level document keys, taban's too.
        Json yanit = taban.is_object() ? taban : Json::object();
        if (c.is_object())
            for (auto it = c.begin(); it != c.end(); ++it)
                yanit[it.key()] = it.value();
        belgeYanitiUygula(yanit);
    }
    if (sonraYenile)
        co_await yukle(true);
}

QCoro::Task<TklKayit> TeklifEditorDenetcisi::alanYaz(QString anahtar, QString metin) {
    if (!detay_ || detay_->belge.alan(anahtar.toStdString()) == metin)
        co_return TklKayit::tamam;
    TklYazAyari ayar;
    // A plain lambda that returns alanIsi's task, not a coroutine itself: the arguments are copied
    // into alanIsi's frame, so nothing is read from the lambda after it returns. The other jobs
    // handed to _yaz are built alike.
    Is is = [this, anahtar, metin]() -> QCoro::Task<> {
        return alanIsi(anahtar, metin);
    };
    const TklKayit k = co_await _yazSonuc(std::move(is), std::move(ayar));
    co_return k;
}

QCoro::Task<> TeklifEditorDenetcisi::alanIsi(QString anahtar, QString metin) {
    QPointer<TeklifEditorDenetcisi> ben(this);
    // Copied before anahtar is moved into the request, because the key is needed again after the
    // answer.
    const std::string a = anahtar.toStdString();
    const QString saklanan = co_await istemci_->alan(belgeId_, std::move(anahtar), std::move(metin));
    if (!ben || !detay_)
        co_return;
    TeklifDetay::Degisiklik d;
    // The document takes the text the server returned, which may differ from the one sent.
    d.belge = detay_->belge.ile(Json{{a, saklanan.toStdString()}});
    detay_ = detay_->kopya(std::move(d));
}

QCoro::Task<bool> TeklifEditorDenetcisi::alanKaydet(QString anahtar, QString metin) {
    const TklKayit k = co_await alanYaz(std::move(anahtar), std::move(metin));
    co_return k == TklKayit::tamam;
}

// Takes its place in the queue itself and not through _yazSonuc, and so does its own error
// handling and counting.
QCoro::Task<TklKayit> TeklifEditorDenetcisi::notYaz(QString metin) {
    if (!detay_ || detay_->belge.icNot() == metin)
        co_return TklKayit::tamam;
    // The lock does not matter: a sent quote's internal note can still change.
    if (!yazmaIzni_)
        co_return TklKayit::reddedildi;
    QPointer<TeklifEditorDenetcisi> ben(this);
    const bool sirada = co_await siraGir(false);
    // No turn means ulasilamadi and not reddedildi: on the first a TklAlanGirdisi keeps the typed
    // text, on the second it puts the server's value back.
    if (!sirada)
        co_return TklKayit::ulasilamadi;
    TklKayit sonuc = TklKayit::tamam;
    {
        SiraSonu son{ben};
        // The exception is stored and looked at after the await, so that ben is checked before any
        // member is touched: the editor may be gone by then.
        std::exception_ptr hata;
        try {
            co_await istemci_->notKaydet(belgeId_, metin);
        } catch (...) {
            hata = std::current_exception();
        }
        if (!ben)
            co_return TklKayit::ulasilamadi;
        if (!hata) {
            if (detay_) {
                TeklifDetay::Degisiklik d;
                d.belge = detay_->belge.ile(Json{{"ic_not", metin.toStdString()}});
                detay_ = detay_->kopya(std::move(d));
            }
        } else {
            const TeklifHata h = TeklifHata::den(hata);
            sonHata_ = h.message();
            sonuc = _kayitTuru(h);
        }
    }
    // Reached only with a granted turn and a living editor. The block above has ended, so son is
    // gone before the count drops and the listeners are told.
    --bekleyenYazma_;
    bildir();
    co_return sonuc;
}

QCoro::Task<bool> TeklifEditorDenetcisi::belgeYaz(BelgeIstegi istek, Json taban, bool uygula,
                                                  bool sonraYenile, TklYazAyari ayar) {
    TeklifIstemci *istemci = istemci_;
    const qint64 id = belgeId_;
    std::function<QCoro::Task<Json>()> cagri = [istemci, id, istek] {
        return istek(*istemci, id);
    };
    Is is = [this, cagri, taban, uygula, sonraYenile]() -> QCoro::Task<> {
        return belgeIsi(cagri, taban, uygula, sonraYenile);
    };
    const bool tamam = co_await _yaz(std::move(is), std::move(ayar));
    co_return tamam;
}

// Shows the change at once and sends it afterwards. The caller must have checked detay_, and eski
// must name the same fields as yeni: geriAl lays eski over the document as it is then, not over a
// saved copy of the whole.
QCoro::Task<bool> TeklifEditorDenetcisi::belgeDegistir(TeklifDetay::Degisiklik yeni,
                                                       TeklifDetay::Degisiklik eski, BelgeIstegi istek,
                                                       bool sonraYenile) {
    detay_ = detay_->kopya(std::move(yeni));
    bildir();
    TklYazAyari ayar;
    ayar.ticari = false;
    ayar.geriAl = [this, eski] {
        if (detay_)
            detay_ = detay_->kopya(eski);
    };
    QCoro::Task<bool> yazma = belgeYaz(std::move(istek), Json::object(), true, sonraYenile, std::move(ayar));
    const bool tamam = co_await yazma;
    co_return tamam;
}

QCoro::Task<bool> TeklifEditorDenetcisi::ustBilgiSec(qint64 bannerId) {
    BelgeIstegi istek = [bannerId](TeklifIstemci &istemci, qint64 id) {
        return istemci.ustBilgi(id, bannerId);
    };
    // Fills in for keys the answer lacks; a bannerId of 5 gives is_custom_header true, 0 gives
    // false. Unlike in the view and VAT writes, the document changes only after the answer.
    Json taban{{"banner_id", bannerId}, {"header_banner_id", bannerId}, {"is_custom_header", bannerId > 0}};
    TklYazAyari ayar;
    ayar.ticari = false;
    QCoro::Task<bool> yazma = belgeYaz(std::move(istek), std::move(taban), true, false, std::move(ayar));
    const bool tamam = co_await yazma;
    co_return tamam;
}

QCoro::Task<bool> TeklifEditorDenetcisi::gorunumKaydet(TeklifGorunum gorunum, bool varsayilan) {
    if (!detay_ || !duzenlenebilir())
        co_return false;
    TeklifDetay::Degisiklik yeni, eski;
    yeni.gorunum = gorunum;
    eski.gorunum = detay_->gorunum;
    BelgeIstegi istek = [gorunum, varsayilan](TeklifIstemci &istemci, qint64 id) {
        return istemci.gorunum(id, gorunum, varsayilan);
    };
    QCoro::Task<bool> yazma = belgeDegistir(std::move(yeni), std::move(eski), std::move(istek), false);
    const bool tamam = co_await yazma;
    co_return tamam;
}

QCoro::Task<bool> TeklifEditorDenetcisi::kdvSatirlari(bool dahil) {
    if (!detay_ || !duzenlenebilir())
        co_return false;
    TeklifDetay::Degisiklik yeni, eski;
    yeni.kdvSatir = dahil ? QStringLiteral("dahil") : QStringLiteral("haric");
    eski.kdvSatir = detay_->kdvSatir;
    BelgeIstegi istek = [dahil](TeklifIstemci &istemci, qint64 id) {
        return istemci.kalemKdv(id, dahil);
    };
    // Every line price and the totals change on the server: read again after.
    QCoro::Task<bool> yazma = belgeDegistir(std::move(yeni), std::move(eski), std::move(istek), true);
    const bool tamam = co_await yazma;
    co_return tamam;
}

QCoro::Task<bool> TeklifEditorDenetcisi::bankaSec(QString bankaId) {
    Is is = [this, bankaId]() -> QCoro::Task<> {
        return bankaIsi(bankaId);
    };
    TklYazAyari ayar;
    ayar.ticari = false;
    const bool tamam = co_await _yaz(std::move(is), std::move(ayar));
    co_return tamam;
}

// Three kinds of answer are handled: a banka block fills the four bank fields, a document-shaped
// answer goes to belgeYanitiUygula as it is, and anything else leads to a reload. An empty bankaId
// takes the first branch even without a block, so the four fields are overwritten then too.
QCoro::Task<> TeklifEditorDenetcisi::bankaIsi(QString bankaId) {
    QPointer<TeklifEditorDenetcisi> ben(this);
    const Json c = co_await istemci_->banka(belgeId_, bankaId);
    if (!ben)
        co_return;
    const Json blok = tklM(c.value("banka", Json()));
    if (!blok.empty() || bankaId.isEmpty()) {
        auto s = [&](const char *a) {
            return tklS(blok.value(a, Json())).trimmed().toStdString();
        };
        // These keys reach the document only because kBelgeAlanlari lists them; a further bank
        // field has to be added in both places.
        Json yanit{{"banka_baslik", s("baslik")},
                   {"tl_iban", s("tl_iban")},
                   {"euro_iban", s("euro_iban")},
                   {"dolar_iban", s("dolar_iban")}};
        belgeYanitiUygula(yanit);
        co_return;
    }
    if (!tklM(c.value("belge", Json())).empty() || c.contains("banka_baslik")) {
        belgeYanitiUygula(c);
        co_return;
    }
    co_await yukle(true);
}

QCoro::Task<bool> TeklifEditorDenetcisi::topluPara(QString paraBirimi) {
    Is is = [this, paraBirimi]() -> QCoro::Task<> {
        return topluParaIsi(paraBirimi);
    };
    TklYazAyari ayar;
    ayar.hesapEtkiler = true;
    const bool tamam = co_await _yaz(std::move(is), std::move(ayar));
    co_return tamam;
}

QCoro::Task<> TeklifEditorDenetcisi::topluParaIsi(QString paraBirimi) {
    QPointer<TeklifEditorDenetcisi> ben(this);
    // Collected when the job runs and not when topluPara is called, so the ids are as fresh as the
    // request.
    QList<qint64> idler = _kimlikler();
    TeklifKalemSonucu s = co_await istemci_->topluPara(belgeId_, std::move(paraBirimi), std::move(idler));
    if (!ben)
        co_return;
    if (!s.kalemler) {
        co_await yukle(true);
        co_return;
    }
    co_await _sonucuUygula(std::move(s));
}

QCoro::Task<bool> TeklifEditorDenetcisi::sablonUygula(qint64 sablonId) {
    BelgeIstegi istek = [sablonId](TeklifIstemci &istemci, qint64 id) {
        return istemci.sablon(id, sablonId);
    };
    // The template replaces the document's design: read it again.
    QCoro::Task<bool> yazma = belgeYaz(std::move(istek), Json::object(), false, true, TklYazAyari{});
    const bool tamam = co_await yazma;
    co_return tamam;
}

QCoro::Task<bool> TeklifEditorDenetcisi::durumDegistir(QString durumKod, QString notMetni) {
    // Neither the lock nor the edit right matters: a sent quote still moves through its statuses.
    if (!detay_)
        co_return false;
    QPointer<TeklifEditorDenetcisi> ben(this);
    const bool sirada = co_await siraGir(false);
    if (!sirada)
        co_return false;
    bool sonuc = false;
    {
        SiraSonu son{ben};
        std::optional<TeklifDurumSonucu> cevap;
        // co_await is not allowed inside a catch handler, so the exception is kept here and the
        // reload after a 409 happens further down.
        std::exception_ptr hata;
        try {
            TeklifDurumSonucu c = co_await istemci_->durum(belgeId_, durumKod, notMetni);
            cevap = std::move(c);
        } catch (...) {
            hata = std::current_exception();
        }
        if (!ben)
            co_return false;
        if (cevap && detay_) {
            TeklifDetay::Degisiklik d;
            d.durumKod = cevap->durumKod;
            d.durumEtiket = cevap->durumEtiket;
            d.durumRenk = cevap->durumRenk;
            d.sonraki = cevap->sonraki;
            d.belge = detay_->belge.ile(Json{{"durum_kod", cevap->durumKod.toStdString()},
                                             {"durum", cevap->durumEtiket.toStdString()}});
            detay_ = detay_->kopya(std::move(d));
            ++kayitSayisi_;
            sonuc = true;
            // An approval is followed by a full reload, since the answer is used only for the
            // status fields and the next steps; son stays alive during it.
            if (cevap->durumKod == QLatin1String("onaylandi")) {
                co_await yukle(true);
                if (!ben)
                    co_return false;
            }
        } else if (!cevap) {
            const TeklifHata h = TeklifHata::den(hata);
            // A 409 other than the lock reads the document again first; the message is set after
            // the reload, so nothing the reload does can replace it.
            if (h.kod() == 409 && !h.kilit()) {
                co_await yukle(true);
                if (!ben)
                    co_return false;
            }
            sonHata_ = h.message();
        }
    }
    --bekleyenYazma_;
    bildir();
    co_return sonuc;
}

QCoro::Task<std::optional<TeklifYeniBelge>> TeklifEditorDenetcisi::yeniRevizyon() {
    if (detay_ && detay_->belge.sozlesmeMi()) {
        sonHata_ =
            QStringLiteral("Sözleşmeler bu işlemle değiştirilemez; sözleşmeyi web panelindeki Sözleşme "
                           "ekranından yönetin.");
        bildir();
        co_return std::nullopt;
    }
    QPointer<TeklifEditorDenetcisi> ben(this);
    // A repeat after an open outcome finds the intent still set and uses the same string again;
    // only without one is a new string made, for document 42 "revizyon:42:" and a fresh key.
    if (!revizyonNiyeti_)
        revizyonNiyeti_ = QStringLiteral("revizyon:%1:%2").arg(belgeId_).arg(tklAnahtarUret());
    const QString niyet = *revizyonNiyeti_;
    // This path does not call siraGir, so it raises the count itself and lowers it after the
    // answer.
    ++bekleyenYazma_;
    sonHata_.clear();
    bildir();
    TeklifIstemci *istemci = istemci_;
    const qint64 id = belgeId_;
    std::function<QCoro::Task<TeklifYeniBelge>(QString)> yazici = [istemci, id](QString anahtar) {
        return istemci->revizyon(id, anahtar);
    };
    std::optional<TeklifYeniBelge> yeni;
    std::exception_ptr hata;
    try {
        TeklifYeniBelge b = co_await anahtarlar_->calistir<TeklifYeniBelge>(niyet, yazici);
        yeni = std::move(b);
    } catch (...) {
        hata = std::current_exception();
    }
    // With the editor gone a finished revision is still returned to the caller; only the members
    // are left alone.
    if (!ben)
        co_return yeni;
    --bekleyenYazma_;
    if (yeni) {
        // Compared with the local copy because revizyonNiyetiniDusur can run during the await; an
        // intent set since then is not this call's to clear.
        if (revizyonNiyeti_ == niyet)
            revizyonNiyeti_.reset();
    } else {
        const TeklifHata h = TeklifHata::den(hata);
        // An open outcome keeps the intent and its key: a repeat cannot make a second revision.
        if (!h.belirsiz() && revizyonNiyeti_ == niyet)
            revizyonNiyeti_.reset();
        sonHata_ = h.message();
    }
    bildir();
    co_return yeni;
}

void TeklifEditorDenetcisi::hatayiKapat() {
    // Only the text: a revision whose outcome is open keeps its key until a definite answer, or
    // until a reload shows the newer revision.
    sonHata_.clear();
    bildir();
}

void TeklifEditorDenetcisi::revizyonNiyetiniDusur() {
    // The key book is told first, while the intent's text still exists. The next yeniRevizyon then
    // starts with a new key.
    if (revizyonNiyeti_)
        anahtarlar_->birak(*revizyonNiyeti_);
    revizyonNiyeti_.reset();
}

} // namespace tarvix
