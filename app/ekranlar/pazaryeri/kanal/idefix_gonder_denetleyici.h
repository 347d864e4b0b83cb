#pragma once

// The logic of the idefix single submission window without a window: the numbered preparation
// and attribute reads (an answer of an older category or load changes nothing), the category and
// brand searches, the tree refresh, the form's checks and the submission on the card's
// uncertain-write flow (the products tab's, with its pending file): an open one goes again only
// unchanged under its id, a changed one waits until it is settled.

#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_veri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class IdefixUrunDenetleyici;
class Kapsayici;

class IdfGonderDenetleyici : public QObject {
    Q_OBJECT
public:
    static inline const QString kAcikVar = QStringLiteral(
        "Bu ürünün önceki gönderiminin sonucu belirsiz. Ürünler sekmesinde sonucunu netleştirin (aynı "
        "isteği gönderin ya da işlendi sayın); değişik bir gönderim ancak ondan sonra yapılabilir.");

    IdfGonderDenetleyici(Kapsayici &oturum, IdefixUrunDenetleyici &urunler, qint64 kartId, QString ad,
                         QObject *ust = nullptr);

    qint64 kartId() const { return form_.kartId; }
    // The inputs the window edits; the checks read them as they are.
    IdfGonderFormu &form() { return form_; }
    const IdfGonderFormu &form() const { return form_; }
    const std::optional<Json> &hazirlik() const { return hazirlik_; }
    const std::optional<QString> &yuklemeHatasi() const { return yuklemeHatasi_; }
    const std::optional<QString> &formHatasi() const { return formHatasi_; }
    const std::optional<QString> &ozellikHatasi() const { return ozellikHatasi_; }
    bool kategoriGerekli() const;
    bool agacYok() const { return agacYok_; }
    bool agacYenileniyor() const { return agacYenileniyor_; }
    // The prepared title, else the name the opener passed.
    QString baslik() const;
    qint64 stok() const;
    QStringList kdvSecenekleri() const { return idfKdvSecenekleri(form_.kdv); }
    QList<std::pair<QString, QString>> markaSecenekleri() const; // id, name
    QStringList gorselAdresleri() const;
    // The blue notice of a product idefix already has; none when it has none.
    std::optional<QString> kayitliDurum() const;
    // The card's submission left open (this run or an earlier one).
    bool acikGonderimVar() const;
    // Something the user typed or chose since the server filled the form: the window's leave
    // question. The server fills it after the window opened (and its defaults only once a
    // category is known), so what it filled is no input of the user's.
    bool degistirildi() const;

    QCoro::Task<> yukle();
    QCoro::Task<> ozellikYukle();
    // Suggestions; a failure gives none. "toplam" 0 says the tree is missing.
    QCoro::Task<QList<Json>> kategoriAra(QString q);
    QCoro::Task<QList<Json>> markaBul(QString q);
    // Chooses the category (id, full path) and loads again.
    void kategoriSec(const QString &id, const QString &yol);
    void markaSec(const QString &ad, const QString &id);
    void gorselDokun(const QString &adres);
    void degerSec(int ozellik, std::optional<int> deger);
    void metinYaz(int ozellik, const QString &metin);
    // The tree refresh: the answer's text, or the failure.
    QCoro::Task<KanalYazimSonucu> kategoriSenkron();

    // The checks: the submission to confirm, or none with the form error set.
    std::optional<IdfYazim> hazirla();
    // Sends it once confirmed (the window's one save keeps it to one at a time); a refusal becomes
    // the form error and the window stays.
    QCoro::Task<KanalYazimSonucu> gonder(IdfYazim yazim);

Q_SIGNALS:
    void degisti();

private:
    void doldur(const Json &veri);

    Kapsayici &oturum_;
    IdefixUrunDenetleyici &urunler_;
    KanalIstemci istemci_;
    QString ad_;
    IdfGonderFormu form_;
    // The form as the server filled it, for degistirildi.
    IdfGonderFormu yuklenen_;
    std::optional<Json> hazirlik_;
    std::optional<QString> yuklemeHatasi_, formHatasi_, ozellikHatasi_;
    bool agacYok_ = false, agacYenileniyor_ = false, dolduruldu_ = false;
    int yukNo_ = 0, ozNo_ = 0;
    KanalKimligi agacKimligi_;
};

} // namespace tarvix
