/*
 * Checks the texts, flags and route figures that passenger and freight trains give out. Two
 * helpers build trains of weight 1 without a route, so a test adds just the flags or the route it
 * is about. Flags foreign to the kind of train are dropped on construction and again in SetFlags.
 * Figures are checked for a route given by six distances and for segments added one by one.
 */
#include "trains/Unit_TTrain.h"

#include <gtest/gtest.h>

namespace {
const TFormatSettings kCzech = CzechFormatSettings();

TPassengerTrain Passenger(const TTrainFlags& paFlags) { return TPassengerTrain(1, paFlags, "Os", nullptr); }

TFreightTrain Freight(const TTrainFlags& paFlags) { return TFreightTrain(1, paFlags, "Nex", nullptr); }

// Both kinds' own flags at once: each train keeps its own.
constexpr TTrainFlags kAll{true, true, true, true, true, true, true, true, true};
}  // namespace

TEST(TTrain, FlagWordsInTheirOrder)
{
  const struct
  {
    // Both kinds get the same flags, so a flag of one kind must leave no word in the other's text.
    // EURO 2 is mentioned only with independent traction: alone it gives an empty text, and its
    // absence is then spelled out.
    TTrainFlags flags;
    const char* passenger;
    const char* freight;
  } cases[] = {
      {{}, "", ""},
      {{.IsCharity = true, .IsCombinedTransport = true}, "charitativní", "kombinovaná doprava"},
      {{.IsNonStandard = true, .IsForRegion = true, .IsIndividualLoads = true},
       "nestandardní, dopravní obslužnost kraje",
       "nestandardní, vozové zásilky"},
      {{.IsEURO2 = true}, "", ""},
      {{.IsIndependentTraction = true}, "nezávislá trakce, nesplňuje EURO 2", "nezávislá trakce, nesplňuje EURO 2"},
      {kAll,
       "nestandardní, nezávislá trakce, splňuje EURO 2, naklápěcí, nostalgický, dopravní obslužnost kraje, charitativní",
       "nestandardní, nezávislá trakce, splňuje EURO 2, naklápěcí, nostalgický, vozové zásilky, kombinovaná doprava"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Passenger(c.flags).GetTrainAsString(), c.passenger);
    EXPECT_EQ(Freight(c.flags).GetTrainAsString(), c.freight);
  }
  EXPECT_EQ(Passenger({}).GetTypeOfTrain(), "Osobní doprava");
  EXPECT_EQ(Freight({}).GetTypeOfTrain(), "Nákladní doprava");
}

TEST(TTrain, EachKindKeepsItsOwnFlagsAndClearsTheOthers)
{
  TPassengerTrain passenger = Passenger({.IsCharity = true});
  EXPECT_TRUE(passenger.IsCharity());
  EXPECT_FALSE(passenger.IsForRegion());
  TFreightTrain freight = Freight({.IsIndividualLoads = true});
  EXPECT_TRUE(freight.IsIndividualLoads());
  EXPECT_FALSE(freight.IsCombinedTransport());

  TTrainFlags passengerOwn = kAll;
  passengerOwn.IsIndividualLoads = passengerOwn.IsCombinedTransport = false;
  TTrainFlags freightOwn = kAll;
  freightOwn.IsForRegion = freightOwn.IsCharity = false;
  EXPECT_EQ(Passenger(kAll).Flags(), passengerOwn);
  EXPECT_EQ(Freight(kAll).Flags(), freightOwn);
  // The setter must drop foreign flags as the constructor does, and replace the old set rather
  // than merge with it: the empty set below leaves nothing.
  passenger.SetFlags(kAll);
  freight.SetFlags(kAll);
  EXPECT_EQ(passenger.Flags(), passengerOwn);
  EXPECT_EQ(freight.Flags(), freightOwn);
  freight.SetFlags({});
  EXPECT_EQ(freight.Flags(), TTrainFlags{});
}

TEST(TTrain, RouteTextsAndFigures)
{
  TPassengerTrain train = Passenger({});
  EXPECT_EQ(train.GetRouteAsString(kCzech), "Žádná trasa");
  // A route of six zeros is not the same as no route: its distances are still listed.
  train.SetRoute(std::make_unique<TRouteWithoutNet>(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(train.GetRouteAsString(kCzech),
            "LEE = 0,00 km; LED = 0,00 km; LCE = 0,00 km; LCD = 0,00 km; LRE = 0,00 km; LRD = 0,00 km");
  EXPECT_EQ(train.Route()->L(), 0);

  // The sums differ, so a distance in the wrong total shows: L_E = 1 + 4 + 16 = 21, L_D = 2 + 8 +
  // 1234.5 = 1244.5. The values are exact in binary, which permits exact comparison, and the last
  // one needs a thousands separator.
  const TRouteWithoutNet route(1, 2, 4, 8, 16, 1234.5);
  EXPECT_EQ(route.GetRouteAsString(kCzech),
            "LEE = 1,00 km; LED = 2,00 km; LCE = 4,00 km; LCD = 8,00 km; LRE = 16,00 km; LRD = 1\u00A0234,50 km");
  const TRouteFigures f = route.Figures();
  EXPECT_EQ(f.LE, 3);
  EXPECT_EQ(f.LC, 12);
  EXPECT_EQ(f.LR, 1250.5);
  EXPECT_EQ(f.L_E, 21);
  EXPECT_EQ(f.L_D, 1244.5);
  EXPECT_EQ(f.L, 1265.5);
  EXPECT_EQ(route.LRD(), 1234.5);
}

TEST(TTrain, SegmentsAddToTheFiguresOfTheirCategory)
{
  TRouteFigures f;
  // One segment raises four figures: LCE, LC, L_E and L.
  AddSegmentToFigures(f, u'C', true, 12.5);
  AddSegmentToFigures(f, u'E', false, 2);
  AddSegmentToFigures(f, u'V', true, 100);  // another category counts toward nothing
  EXPECT_EQ(f.LCE, 12.5);
  EXPECT_EQ(f.LC, 12.5);
  EXPECT_EQ(f.LED, 2);
  EXPECT_EQ(f.LE, 2);
  EXPECT_EQ(f.L_E, 12.5);
  EXPECT_EQ(f.L_D, 2);
  EXPECT_EQ(f.L, 14.5);
  EXPECT_EQ(f.LEE + f.LCD + f.LRE + f.LRD + f.LR, 0);
}

TEST(TTrain, SetRouteHandsBackTheOldRoute)
{
  TFreightTrain train = Freight({});
  train.SetRoute(std::make_unique<TRouteWithoutNet>(1, 0, 0, 0, 0, 0));
  // Remembers the address before ownership passes to the caller; the old route stays alive in the
  // returned pointer.
  TRoute* first = train.Route();
  std::unique_ptr<TRoute> old = train.SetRoute(std::make_unique<TRouteWithoutNet>(2, 0, 0, 0, 0, 0));
  EXPECT_EQ(old.get(), first);
  EXPECT_EQ(train.Route()->LEE(), 2);
}
