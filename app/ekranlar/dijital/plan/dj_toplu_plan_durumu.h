#pragma once

// The bulk plan window's state and rules without a window: the rules with their bounds, the
// preview's signature (a change of month or rules makes the shown preview stale), the marks of a
// row (a plan of that day and type stored already; a day past), the reason the save is blocked,
// the type summary and the save's confirmation and request.

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

struct DjKayit;

// One rule as edited: a content type, "haftalik" or "aylik", and the count as typed.
struct DjKural {
    QString tur = QStringLiteral("post");
    QString siklik = QStringLiteral("haftalik");
    QString adetMetni = QStringLiteral("1");

    // The trimmed text as a whole number, 0 when it is none.
    int sayi() const;
    int enFazla() const { return siklik == u"aylik" ? 31 : 7; }
    bool gecerli() const { return sayi() >= 1 && sayi() <= enFazla(); }
    // "post:haftalik:3"
    QString imza() const {
        return tur + QLatin1Char(':') + siklik + QLatin1Char(':') + QString::number(sayi());
    }
    QString birim() const { return siklik == u"aylik" ? QStringLiteral("ayda") : QStringLiteral("haftada"); }
    DjPlanKurali kurali() const { return {tur, siklik, sayi()}; }
};

struct DjTopluPlanDurumu {
    static constexpr int kEnFazlaKural = 10;
    static constexpr int kEnFazlaSatir = 200;

    qint64 cariId = 0;
    qint64 platformId = 0;
    QString ay;
    QList<DjKural> kurallar;
    std::optional<QList<DjTopluPlanSatiri>> onizleme;
    QString onizlemeImzasi;
    std::optional<QString> hata; // the last failed preview's text
    bool onizleniyor = false;
    // The stored plans of the client, platform and month: how many per day key "|" type.
    QHash<QString, int> mevcut;
    QString mevcutSorgusu;

    // Opens on the month given when it is this month or later, else on this month; three rules.
    static DjTopluPlanDurumu yeni(const QString &ay, qint64 cariId, qint64 platformId,
                                  const QDate &bugun = {});
    static QString baslangicAyi(const QString &ay, const QDate &bugun = {});

    QString imza() const;
    bool guncel() const { return onizleme && onizlemeImzasi == imza(); }

    // Why a preview cannot be asked: ("Kural yok", …) or ("Geçersiz adet", …) of the first bad rule.
    std::optional<std::pair<QString, QString>> onizlemeReddi(const DjSozluk &turler) const;
    // Why the save is blocked, the first that holds; none when it may go.
    std::optional<QString> engel() const;

    static QString gunAnahtari(const QString &tarih) { return tarih.left(10); }
    static QString satirAnahtari(const DjTopluPlanSatiri &s) {
        return gunAnahtari(s.planlananTarih) + QLatin1Char('|') + s.icerikTuru;
    }
    bool mukerrer(const DjTopluPlanSatiri &s) const { return mevcut.value(satirAnahtari(s)) > 0; }
    static bool gecmis(const DjTopluPlanSatiri &s, const QDate &bugun = {});
    int mukerrerSayisi() const;
    int gecmisSayisi(const QDate &bugun = {}) const;
    void gecmisleriCikar(const QDate &bugun = {});
    void satirCikar(int sira);

    static QString turEtiketi(const QString &tur, const DjSozluk &turler);
    static QString turOzeti(const QList<DjTopluPlanSatiri> &satirlar, const DjSozluk &turler);

    // A new rule: the first content type no rule uses yet, weekly, once; nothing at ten rules.
    bool kuralEkle(const DjSozluk &turler);
    bool kuralSil(int sira);

    // The preview as answered, sorted by day then hour, under the signature it was asked with.
    void onizlemeKoy(QList<DjTopluPlanSatiri> satirlar, const QString &imza);
    // "cari|platform|ay"; empty while the client or the platform is not chosen.
    QString mevcutAnahtari() const;
    // The stored plans counted for the marks: not cancelled, of the client (or none) and the
    // platform (or none).
    void mevcutKoy(const QList<DjPlan> &planlar);
    static QHash<QString, int> sayilar(const QList<DjPlan> &planlar, qint64 cariId, qint64 platformId);

    // The save button's label.
    QString kaydetEtiketi() const;
    // The body of the save (also what the write flow compares).
    Json govde() const;
    // The confirmation's text and bullet lines.
    QString onayMetni() const;
    QStringList onayMaddeleri(const QString &cariAdi, const QString &platformAdi, const DjSozluk &turler,
                              const QDate &bugun = {}) const;
    // The message after a save: the count added, else the server's message, else "Planlar kaydedildi".
    static QString kayitMesaji(const DjKayit &kayit);
};

} // namespace tarvix
