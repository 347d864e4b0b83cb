#pragma once

// The choices of an AI brief, shared by the one-post AI window and the bulk AI wizard: the key the
// server takes and the label the user sees, in the order they are offered. No widgets here.

#include <QList>
#include <QString>
#include <QStringView>

namespace tarvix {

template <class T> struct DpxSecenek;

struct DjAiSecenek {
    QString anahtar;
    QString etiket;
};

// "instagram", "facebook", "linkedin", "all".
const QList<DjAiSecenek> &djAiPlatformlari();
// "post", "carousel", "reels", "story".
const QList<DjAiSecenek> &djAiIcerikTurleri();
// "tanitim", "etkilesim", "duyuru", "kampanya", "bilgilendirme".
const QList<DjAiSecenek> &djAiAmaclari();
// "profesyonel", "samimi", "enerjik", "premium", "bilgilendirici".
const QList<DjAiSecenek> &djAiTonlari();
// "tr", "en", "de".
const QList<DjAiSecenek> &djAiDilleri();
// "square", "portrait", "landscape".
const QList<DjAiSecenek> &djAiOranlari();

// What a brief starts with, and what a picker that reports nothing falls back to.
inline constexpr QStringView kDjAiPlatform = u"all";
inline constexpr QStringView kDjAiIcerikTuru = u"post";
inline constexpr QStringView kDjAiAmac = u"tanitim";
inline constexpr QStringView kDjAiTon = u"profesyonel";
inline constexpr QStringView kDjAiDil = u"tr";
inline constexpr QStringView kDjAiOran = u"square";

// Whether the table holds the key (compared exactly).
bool djAiSecenekVar(const QList<DjAiSecenek> &tablo, QStringView anahtar);
// The key when the table holds it, else the fallback.
QString djAiSecenekYaDa(const QList<DjAiSecenek> &tablo, const QString &anahtar, QStringView yedek);
// The key's label; the key itself when the table does not hold it.
QString djAiEtiket(const QList<DjAiSecenek> &tablo, const QString &anahtar);
// The table as a drop-down's items (DpxSecici<QString>).
QList<DpxSecenek<QString>> djAiSecimler(const QList<DjAiSecenek> &tablo);

// An image frame's width to height for an aspect key: "portrait" 2/3, "landscape" 3/2, any other 1.
double djAiOranDegeri(QStringView anahtar);
// The aspect a content type asks for: "portrait" for "story" and "reels", else "square".
QString djAiTurOrani(QStringView icerikTuru);

} // namespace tarvix
