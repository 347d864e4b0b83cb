#pragma once

// The one rule of the stand-in's writes that carry an id the server remembers (the till's
// "islem_id", the cafe's "istek_id"): the write is carried out once per id; the same write sent
// again under its id gets the first answer and changes nothing; another write under a used id is
// refused. The records live in one document per module, keyed by id:
// {"tur", "yanit" (the first answer's data), "govde" (the body without its id)}.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_yanit.h"

#include <QString>

#include <functional>
#include <string>

namespace tarvix::demo {

class DemoVeri;

struct TekrarKurali {
    QString belge;       // the document of the records
    std::string alan;    // the body's id key
    QString cakismaKodu; // the code of a used id that comes with another write
    QString cakismaMesaji;
    // Another body under a used id is another write (else only another kind is).
    bool govdeyleKarsilastir = false;
    // The repeated answer's data carries "tekrar": true.
    bool tekrarIsaretle = false;
};

// The body as text without its id key: the same id must bring the same write.
std::string idsizGovde(const Json &govde, const std::string &alan);
// The record of an id in the document, or nullptr.
Json *tekrarKaydi(DemoVeri &veri, const QString &belge, const QString &id);
void tekrarKaydet(DemoVeri &veri, const QString &belge, const QString &id, Json kayit);

// The write of kind tur under the request's id (its checks are the caller's): a known id answers
// its first data again, or the conflict when it came with another write; else uret runs, and a
// success envelope's "data" is recorded under the id (a refusal records nothing).
DemoYanit tekrarsizYaz(DemoVeri &veri, const TekrarKurali &kural, const QString &tur, const QString &id,
                       const DemoIstek &istek, const QString &mesaj, const std::function<DemoYanit()> &uret);

} // namespace tarvix::demo
