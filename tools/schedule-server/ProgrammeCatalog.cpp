// Programme catalogues by kind of channel, and the day's line-up drawn from them.
#include "tools/schedule-server/ProgrammeCatalog.h"

#include <QRandomGenerator>

#include <algorithm>
#include <span>
#include <vector>

namespace qem {
namespace {

// Builds a channel's day by drawing programmes from a fixed catalogue with a random generator
// seeded from channel and date. dayProgrammes asks shapeOf for the catalogue and the time limits,
// then lets a Picker choose one entry for each start and moves on by that entry's length. The
// Picker remembers what it has chosen, so one Picker must serve exactly one day, from its first
// start to its last. Choices are made by position, so adding, removing or reordering entries
// changes the line-ups even though the seeds stay the same.
struct Entry {
    const char16_t* title;
    const char16_t* description;
    int fromHour; // shown from this hour of the page's clock ...
    int toHour;   // ... up to, not including, this one
    int minutes;  // its usual length
};

// Also serves channels that shapeOf does not name. Five entries cover six o'clock, and since at
// most three are barred as recent, at least two remain to choose from. The hours limit the start,
// not the end: the film of 175 minutes may start at 22:55 and run until 1:50.
constexpr Entry finnishGeneral[] = {
    {u"Ykkösaamu", u"Aamun uutiset, sää ja ajankohtaiset vieraat.", 6, 10, 60},
    {u"Huomenta Suomi", u"Aamun uutiset, liikennetiedot ja päivän puheenaiheet.", 6, 10, 60},
    {u"Uutiset", u"Päivän tärkeimmät uutiset kotimaasta ja maailmalta.", 6, 24, 15},
    {u"Säätiedotus", u"Huomisen sää ja viikonlopun näkymät.", 6, 24, 5},
    {u"Pikku Kakkonen", u"Lasten oma hetki: satuja, lauluja ja piirrettyjä.", 7, 19, 45},
    {u"Muumilaakson tarinoita", u"Muumipeikko ja Nuuskamuikkunen lähtevät retkelle.", 7, 19, 25},
    {u"Kauniit ja rohkeat", u"Yhdysvaltalainen sarja. Ridge tekee vaikean päätöksen.", 9, 19, 25},
    {u"Puutarhaohjelma", u"Vinkkejä kesän istutuksiin ja pihan hoitoon.", 9, 18, 30},
    {u"Ruokaohjelma", u"Keittiömestari valmistaa kesäisen kalakeiton.", 9, 19, 30},
    {u"Ratakierros", u"Raviurheilun viikkokatsaus.", 10, 18, 30},
    {u"Tosi tarinoita", u"Dokumentti tavallisten ihmisten elämästä.", 10, 23, 50},
    {u"Avara luonto", u"Luontodokumentti Afrikan savannin eläimistä kuivana kautena.", 10, 22, 55},
    {u"Strada", u"Kulttuuriohjelma teatterista, musiikista ja kirjallisuudesta.", 16, 23, 45},
    {u"Kotikatu", u"Kotimainen draamasarja. Sinisalon perhe saa odottamattoman vieraan.", 17, 22,
     30},
    {u"Salatut elämät", u"Kotimainen draamasarja Pihlajakadun asukkaiden elämästä.", 17, 22, 25},
    {u"Ruutuvisa", u"Tietokilpailu, jossa voittaja jatkaa seuraavaan jaksoon.", 17, 22, 30},
    {u"Tähtisumua", u"Viihdeohjelma, jonka vieraina on tunnettuja suomalaisia.", 18, 23, 60},
    {u"Urheiluruutu", u"Päivän urheilutapahtumat ja tulokset.", 18, 24, 15},
    {u"Kummeli", u"Kotimainen komediasarja.", 18, 24, 25},
    {u"A-studio", u"Ajankohtaisohjelma päivän tärkeimmästä aiheesta.", 19, 23, 40},
    {u"Ajankohtainen kakkonen", u"Ajankohtaisohjelma yhteiskunnan epäkohdista.", 19, 23, 45},
    {u"Poliisit", u"Dokumenttisarja poliisien työstä kaupungin kaduilla.", 19, 24, 30},
    {u"Elokuva: Tuntematon sotilas", u"Kotimainen sotaelokuva vuodelta 1955. Ohjaus Edvin Laine.",
     20, 23, 175},
    {u"Elokuva: Komisario Palmun erehdys", u"Kotimainen rikoselokuva vuodelta 1960.", 20, 24, 95},
    {u"Kymmenen uutiset", u"Illan pääuutislähetys.", 21, 23, 25},
    {u"Iskelmähetki", u"Suomalaisia iskelmiä vuosien varrelta.", 6, 24, 30},
};

// The entries under 60 minutes serve as breaks between films. Five of them cover any hour from
// seven to noon, more than the three that can be barred as recent, so a break can be found there.
// The films themselves last 90 minutes or more and so appear once a day.
constexpr Entry films[] = {
    {u"Elokuva: Casablanca",
     u"Yhdysvaltalainen draama vuodelta 1942. Pääosissa Humphrey Bogart ja Ingrid Bergman.", 7, 24,
     100},
    {u"Elokuva: Kummisetä", u"Francis Ford Coppolan mafiaklassikko vuodelta 1972.", 19, 24, 110},
    {u"Elokuva: Titanic", u"Rakkaustarina uppoavalla valtamerilaivalla. Ohjaus James Cameron.", 12,
     24, 110},
    {u"Elokuva: Pulp Fiction", u"Quentin Tarantinon rikoselokuva vuodelta 1994.", 21, 24, 110},
    {u"Elokuva: Forrest Gump", u"Tom Hanks yksinkertaisena miehenä historian käänteissä.", 7, 24,
     105},
    {u"Elokuva: Jurassic Park", u"Dinosaurukset heräävät henkiin saaren huvipuistossa.", 12, 24,
     105},
    {u"Elokuva: Tappava ase", u"Toimintakomedia kahdesta hyvin erilaisesta poliisista.", 19, 24,
     100},
    {u"Elokuva: Kolme muskettisoturia", u"Seikkailuelokuva Alexandre Dumasin romaanin pohjalta.", 7,
     22, 95},
    {u"Elokuva: Leijonakuningas", u"Disneyn piirretty nuoresta leijonasta.", 7, 19, 90},
    {u"Elokuva: Kaunotar ja hirviö", u"Disneyn piirretty satu lumotusta linnasta.", 7, 19, 90},
    {u"Elokuva: Tuulen viemää", u"Klassikkodraama Yhdysvaltain sisällissodan ajalta.", 12, 24, 110},
    {u"Elokuva: Psyko", u"Alfred Hitchcockin jännitysklassikko vuodelta 1960.", 21, 24, 100},
    {u"Elokuva: Jäähyväiset aseille", u"Hemingwayn romaaniin perustuva sotadraama.", 12, 24, 100},
    {u"Elokuva: Yön kulkijat", u"Kotimainen rikosdraama Helsingin yöstä.", 20, 24, 95},
    {u"Elokuva: Kesäyön unelma", u"Romanttinen komedia saariston kesästä.", 12, 24, 90},
    {u"Elokuvauutiset", u"Kuukauden ensi-illat ja näyttelijöiden haastattelut.", 7, 24, 15},
    {u"Lyhytelokuva", u"Palkittu kotimainen lyhytelokuva.", 7, 24, 20},
    {u"Tulossa", u"Esittelyssä ensi kuun elokuvat.", 7, 24, 10},
    {u"Kulissien takana", u"Vierailu elokuvan kuvauksissa Lapissa.", 7, 24, 25},
    {u"Elokuvaklubi", u"Keskustelua viikon ensi-illoista.", 12, 24, 30},
    {u"Piirretty: Tom ja Jerry", u"Kissa ja hiiri jatkavat loputonta kisaansa.", 7, 19, 10},
    {u"Jalkapallo: Valioliiga", u"Englantilaisen jalkapallon ottelu suorana lähetyksenä.", 14, 22,
     110},
};

// Only four entries cover six o'clock. If the three short ones come first, at 6:00, 6:15 and 6:25
// for instance, all are barred as recent and the morning programme of 90 minutes is the one left.
// Taking one of these entries away could send early picks to the fallback in pick.
constexpr Entry swedish[] = {
    {u"Gomorron Sverige", u"Nyheter, väder och samtal om dagens händelser.", 6, 10, 90},
    {u"Rapport", u"Dagens viktigaste nyheter från Sverige och världen.", 6, 24, 15},
    {u"Regionala nyheter", u"Nyheter från hela landet.", 6, 24, 10},
    {u"Väder", u"Vädret i morgon och under helgen.", 6, 24, 5},
    {u"Bolibompa", u"Barnprogram med sagor, sånger och tecknat.", 7, 19, 45},
    {u"Barnjournalen", u"Nyheter för barn.", 7, 19, 15},
    {u"Film: Pippi Långstrump", u"Astrid Lindgrens hjältinna på nya äventyr.", 7, 19, 95},
    {u"Mitt i naturen", u"Naturmagasin om svenska djur och växter.", 9, 22, 30},
    {u"Packat och klart", u"Resemagasin: en vecka i Toscana.", 9, 22, 30},
    {u"Fråga doktorn", u"Läkare svarar på tittarnas frågor om hälsa.", 9, 22, 45},
    {u"Antikrundan", u"Experter värderar föremål som besökarna har tagit med sig.", 17, 22, 60},
    {u"Go'kväll", u"Kvällsmagasin med gäster, mat och musik.", 17, 21, 45},
    {u"Kulturnyheterna", u"Nyheter om teater, musik och litteratur.", 17, 24, 15},
    {u"Sportnytt", u"Dagens sporthändelser och resultat.", 17, 24, 15},
    {u"Aktuellt", u"Fördjupning i kvällens nyheter.", 18, 24, 40},
    {u"Hem till byn", u"Svensk dramaserie om livet på en liten ort.", 19, 23, 55},
    {u"Vetenskapens värld", u"Om forskningen kring klimatet och havet.", 19, 23, 45},
    {u"Dokument inifrån", u"Granskande dokumentär om svensk sjukvård.", 19, 24, 60},
    {u"Uppdrag granskning", u"Samhällsgranskande reportage.", 19, 24, 60},
    {u"Allsång på Skansen", u"Sommarens allsång direkt från Skansen i Stockholm.", 20, 22, 60},
    {u"Film: Smultronstället", u"Ingmar Bergmans klassiker från 1957.", 20, 24, 95},
    {u"Fotbollskväll", u"Allsvenskan: mål och höjdpunkter.", 20, 24, 45},
};

// Just two entries cover the hours before six. Once both have been shown, the third pick of the
// night finds nothing that fits and falls back on the whole catalogue. Lengths are multiples of
// 30, the grid of this channel.
constexpr Entry mtv[] = {
    {u"Chill Out Zone", u"Relaxed sounds for the small hours.", 0, 6, 60},
    {u"Music Non Stop", u"Videos, videos and more videos.", 0, 24, 60},
    {u"Non Stop Hits", u"Back-to-back videos from the charts.", 6, 24, 60},
    {u"Top 20 Countdown", u"The twenty biggest hits of the week, counted down.", 9, 22, 120},
    {u"MTV News", u"The latest music news and tour dates.", 7, 24, 30},
    {u"Select", u"Viewers choose the videos by phone.", 12, 20, 60},
    {u"Unplugged", u"Acoustic live performances from the studio.", 14, 24, 60},
    {u"Hit List UK", u"The official UK singles chart.", 10, 22, 60},
    {u"European Top 20", u"The top twenty from across Europe.", 10, 22, 60},
    {u"Stylissimo", u"Fashion news from the catwalks of Europe.", 10, 20, 30},
    {u"Ultrasound", u"Documentary on a band's life on the road.", 12, 24, 30},
    {u"The Grind", u"Dance music from the beach.", 12, 20, 30},
    {u"Dance Floor Chart", u"The hottest club tracks of the week.", 16, 24, 60},
    {u"Alternative Nation", u"Videos from the alternative and indie scene.", 21, 24, 60},
    {u"Party Zone", u"Dance and club videos through the night.", 21, 24, 90},
    {u"Headbangers Ball", u"Hard rock and heavy metal videos.", 22, 24, 90},
};

// No entry starts before seven although this channel's day begins at midnight, so the picks of
// those hours come from the fallback in pick.
constexpr Entry eurosport[] = {
    {u"Eurosport News", u"The latest sports news and results.", 7, 24, 15},
    {u"Football: Eurogoals", u"All the goals from Europe's top leagues.", 7, 24, 60},
    {u"Football: World Cup Qualifier", u"Live coverage of the qualifying match.", 16, 23, 90},
    {u"Tennis: ATP Tour", u"Highlights from the quarter-finals.", 8, 24, 90},
    {u"Cycling: Tour de France", u"Live coverage of today's mountain stage.", 11, 18, 90},
    {u"Motorsports Weekly", u"News and highlights from the world of motorsport.", 8, 24, 60},
    {u"Snooker: World Championship", u"Live from the Crucible Theatre in Sheffield.", 10, 24, 90},
    {u"Athletics: Grand Prix", u"Highlights from the meeting in Oslo.", 8, 24, 60},
    {u"Sailing", u"Magazine from the world's regattas.", 7, 20, 30},
    {u"Golf: European Tour", u"Highlights of the third round.", 8, 24, 60},
    {u"Ski Jumping: World Cup", u"Highlights from the large hill.", 8, 20, 60},
    {u"Truck Racing", u"European championship race from the Nürburgring.", 8, 22, 60},
    {u"Extreme Games", u"Skateboarding, BMX and in-line skating.", 12, 24, 30},
    {u"Swimming: European Championships", u"Finals from the pool.", 14, 22, 60},
    {u"Basketball: Euroleague", u"Live coverage of the semi-final.", 17, 24, 90},
    {u"Boxing", u"Title fight from Las Vegas.", 21, 24, 60},
};

// Four entries cover each hour from midnight to five, one more than can be barred as recent, so
// one is left at every pick. No entry reaches 90 minutes, so the once-a-day rule does not touch
// this catalogue.
constexpr Entry cnn[] = {
    {u"World News", u"The latest news from around the world.", 0, 24, 30},
    {u"World Sport", u"Results and highlights from the world of sport.", 0, 24, 30},
    {u"Larry King Live", u"Interviews and calls from viewers.", 0, 6, 60},
    {u"Asia This Day", u"News from Asia and the Pacific.", 0, 6, 30},
    {u"CNN This Morning", u"News, weather and business for early risers.", 5, 10, 60},
    {u"Business Today", u"Market reports from Europe and Asia.", 6, 13, 30},
    {u"World Report", u"Reports from broadcasters around the globe.", 6, 24, 60},
    {u"Travel Now", u"Destinations and travel tips.", 8, 22, 30},
    {u"Computer Connection", u"News from the world of computing.", 8, 22, 30},
    {u"Style", u"Fashion and design from the shows of the season.", 8, 22, 30},
    {u"Science and Technology Week", u"New discoveries and the latest gadgets.", 8, 22, 30},
    {u"Pinnacle", u"Profiles of business leaders.", 8, 22, 30},
    {u"Showbiz Today", u"Entertainment news from Hollywood.", 12, 24, 30},
    {u"Inside Politics", u"Analysis from Washington.", 16, 24, 30},
    {u"Moneyline", u"The day on Wall Street.", 18, 24, 60},
    {u"Q and A", u"Viewers put their questions to the newsmakers.", 14, 24, 30},
    {u"Insight", u"An in-depth look at the day's top story.", 14, 24, 30},
    {u"Diplomatic License", u"The week at the United Nations.", 12, 22, 30},
};

// How a kind of channel fills its day.
struct DayShape {
    // A view, not a copy; the arrays above live as long as the program.
    std::span<const Entry> catalogue;
    int firstMinute; // the first programme starts here
    int lastMinute;  // and the last one no later than here
    int gridMinutes; // starts lie on this grid
    bool breaks;     // a long programme is followed by a short one
};

// Works both ways: an entry of 60 minutes calls for a break, and the break itself must be shorter
// than 60.
constexpr int longMinutes = 60;    // followed by a break on the film channels
// Inclusive, so an entry of exactly 90 minutes counts as a feature.
constexpr int featureMinutes = 90; // shown once a day
// Ends the day early when many short programmes come up, even if lastMinute is not reached.
constexpr int mostProgrammes = 40;

// Names are compared exactly, capitals and spaces included. Each firstMinute must be a multiple of
// its gridMinutes, because later starts are reached by adding whole grid steps.
DayShape shapeOf(QStringView channel)
{
    if (channel == u"Canal+" || channel == u"Canal+ Gold" || channel == u"TV1000" ||
        channel == u"TV1000 Cinema")
        return {films, 7 * 60, 23 * 60 + 30, 5, true};
    if (channel == u"SVT 1" || channel == u"SVT 2" || channel == u"SVT Europa")
        return {swedish, 6 * 60, 23 * 60 + 45, 5, false};
    if (channel == u"MTV")
        return {mtv, 0, 23 * 60 + 30, 30, false};
    if (channel == u"Eurosport")
        return {eurosport, 0, 23 * 60 + 30, 15, false};
    if (channel == u"CNN")
        return {cnn, 0, 23 * 60 + 30, 30, false};
    // An unknown name is no error; it gets the general Finnish day.
    return {finnishGeneral, 6 * 60, 23 * 60 + 45, 5, false};
}

// The same line-up for the same channel and day, in every run.
quint32 seedOf(QStringView channel, QDate date)
{
    // Unsigned arithmetic wraps round at 32 bits, so overflow is well defined and the result is
    // the same in every run. The order of the values matters: the channel's characters go in
    // first, then the day.
    quint32 hash = 2166136261u;
    auto mix = [&hash](quint32 value) {
        hash ^= value;
        hash *= 16777619u;
    };
    for (QChar c : channel)
        mix(c.unicode());
    // The day number grows by one each day, so neighbouring dates get different seeds for the same
    // channel.
    mix(quint32(date.toJulianDay()));
    return hash;
}

// The programme for a start at minute: one that is on at that hour and was not among the
// last few; a feature (a film) only once a day.
class Picker {
public:
    // Keeps references to both arguments, so they must outlive the Picker; dayProgrammes declares
    // them before it.
    Picker(const DayShape& shape, QRandomGenerator& random)
        : shape_(shape)
        , random_(random)
    {
    }

    // Collects the entries that fit, draws one and records it, so each call affects the next ones.
    // Calls must follow the order of the day. The returned reference points into the catalogue and
    // stays valid after later picks.
    const Entry& pick(int minute)
    {
        // After a film of 100 minutes the next entry must be under 60. After a short one anything
        // may follow, so two short ones in a row are possible. The empty check guards back() on
        // the first pick.
        const bool wantShort =
            shape_.breaks && !recent_.empty() && recent_.back()->minutes >= longMinutes;
        std::vector<const Entry*> fitting;
        for (const Entry& e : shape_.catalogue)
            if (fits(e, minute / 60, wantShort))
                fitting.push_back(&e);
        // With nothing suitable, any entry but the previous one will do, whatever its hour or
        // length and even if it is a feature already shown. This keeps the list from being empty,
        // which the draw below relies on, as long as a catalogue has at least two entries.
        if (fitting.empty())
            for (const Entry& e : shape_.catalogue)
                if (&e != last())
                    fitting.push_back(&e);
        // bounded returns a number from 0 up to, not including, the size, so the index is in
        // range.
        const Entry* chosen = fitting[random_.bounded(quint32(fitting.size()))];
        recent_.push_back(chosen);
        // Oldest first: dropping the front keeps the latest three, and back() is the programme
        // just before the next one.
        if (recent_.size() > 3)
            recent_.erase(recent_.begin());
        // Features are kept apart because recent_ forgets them after three further picks.
        if (chosen->minutes >= featureMinutes)
            shownFeatures_.push_back(chosen);
        return *chosen;
    }

private:
    bool fits(const Entry& e, int hour, bool wantShort) const
    {
        // An entry for 6 to 10 can start at 9:55 but not at 10:00, as the minutes were cut off by
        // the division in pick.
        if (hour < e.fromHour || hour >= e.toHour || (wantShort && e.minutes >= longMinutes))
            return false;
        const auto seen = [&e](const std::vector<const Entry*>& list) {
            // Entries are compared by address, so two with the same title would count as different
            // programmes.
            return std::find(list.begin(), list.end(), &e) != list.end();
        };
        return !seen(recent_) && !seen(shownFeatures_);
    }
    // The null for an empty list equals no entry's address, so nothing is excluded before the
    // first pick.
    const Entry* last() const { return recent_.empty() ? nullptr : recent_.back(); }

    const DayShape& shape_;
    QRandomGenerator& random_;
    std::vector<const Entry*> recent_;
    // Grows through the day and is never trimmed.
    std::vector<const Entry*> shownFeatures_;
};

} // namespace

QList<Programme> dayProgrammes(QStringView channel, QDate date)
{
    const DayShape shape = shapeOf(channel);
    // The choice of a programme and its overrun are drawn in turn from this one generator. An
    // extra draw, or a different order, would change the rest of the day.
    QRandomGenerator random(seedOf(channel, date));
    Picker picker(shape, random);
    QList<Programme> day;
    // Minutes are counted from midnight and advanced at the end of the body. The latest lastMinute
    // is 23:45, so the hour given to QTime stays below 24.
    for (int minute = shape.firstMinute;
         minute <= shape.lastMinute && day.size() < mostProgrammes;) {
        const Entry& e = picker.pick(minute);
        day.append({QTime(minute / 60, minute % 60), QString::fromUtf16(e.title),
                    QString::fromUtf16(e.description)});
        // Now and then a programme runs a little over.
        const int length = e.minutes + (random.bounded(3) == 0 ? shape.gridMinutes : 0);
        // Rounds the length up to whole grid steps so that the next start lies on the grid: 25
        // minutes on a grid of 15 give (25 + 14) / 15 = 2 steps, or 30 minutes. An overrun, drawn
        // one time in three, adds exactly one step. The last programme may end after midnight,
        // since only its start is limited.
        minute += (length + shape.gridMinutes - 1) / shape.gridMinutes * shape.gridMinutes;
    }
    return day;
}

} // namespace qem
